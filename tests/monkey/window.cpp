#include "tests/monkey/window.h"

#include "engine/assets.h"
#include "engine/drawlist.h"
#include "engine/letterbox.h"
#include "engine/sdl/font.h"
#include "engine/sdl/window.h"

namespace monkey {
namespace {
// Twice the content size: the "@2x" files, the largest pictures the game has.
constexpr int windowWidth = 640, windowHeight = 960;
// Idle time after each frame, in which pictures are decoded ahead.
constexpr double idleMs = 4;
}  // namespace

std::unique_ptr<WindowView> WindowView::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    const std::vector<std::string> lines = engine::sdl::useSystemFont();
    if (!engine::sdl::systemFont() && !lines.empty()) {
        error = lines.back();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("nimbleroot-monkey", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, windowWidth, windowHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<WindowView>(new WindowView(window, renderer));
}

// Members are initialised in the order the class declares them, so roots_ must stay declared
// before painter_, which is built from it.
WindowView::WindowView(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      roots_(engine::assetRoots()),
      painter_(
          std::make_unique<engine::sdl::Renderer>(renderer, engine::sdl::systemFont(), roots_)) {}

WindowView::~WindowView() {
    painter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string WindowView::show(engine::Engine& engine) {
    // The window's own events are not the monkey's inputs: read and dropped.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    const engine::Group& stage = engine.stage();
    const std::vector<engine::DrawItem> items = engine::buildDrawList(stage);
    painter_->draw(stage, items, engine::letterbox(w, h));
    SDL_RenderPresent(renderer_);
    std::string wrong;
    for (const engine::DrawItem& item : items) {
        if (item.alpha <= 0 || item.object->kind() != engine::Kind::Image) continue;
        if (!engine::onScreen(item)) continue;
        const std::string& path = static_cast<const engine::Image*>(item.object)->path;
        // An empty fileOf alone proves nothing: a picture found under none of the roots is passed
        // over. Only one that findAsset can locate counts as wrong.
        if (painter_->fileOf(path).empty() && !engine::findAsset(path, roots_).empty()) {
            wrong = "the picture \"" + path + "\" is drawn as a grey box though its file is there";
            break;
        }
    }
    // The limit is a point in time, not a length: at 100 ms on this clock it is 104.
    painter_->decodeAhead(stage, engine::sdl::PictureStore::nowMs() + idleMs);
    return wrong;
}

}  // namespace monkey

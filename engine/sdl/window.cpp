#include "engine/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "engine/assets.h"
#include "engine/drawlist.h"
#include "engine/links.h"
#include "engine/sdl/font.h"
#include "engine/sdl/fullscreen.h"
#include "engine/sdl/keys.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/quiet.h"
#include "engine/sdl/screenshots.h"
#include "engine/sdl/sounddevice.h"
#include "engine/sdl/windowicon.h"
#include "engine/sdl/windowloop.h"

namespace engine::sdl {
namespace {
// A video driver named by the user, who then gets what they asked for.
bool asked() {
    // The variable may be unset (null) or set to nothing; both count as not asked.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return driver && *driver;
}
}  // namespace

WindowLoop::WindowLoop(WindowOptions options) : options_(std::move(options)) {}

WindowLoop::~WindowLoop() {
    // The painter goes while the renderer it was made with still exists; left to member
    // destruction, it would go only after this body had destroyed that renderer.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// Keeps the 2:3 shape within nine tenths of the usable area. With 1200 by 700 usable, h is 630 and
// w 420; with 400 by 1000, w would be 480, so it drops to 360 and h follows to 540. Sizes of 0
// mean unknown and give 480 by 720.
void WindowLoop::fitToScreen(int usableWidth, int usableHeight, int& width, int& height) {
    double h = 720, w = 480;
    if (usableWidth > 0 && usableHeight > 0) {
        h = std::min(h, 0.9 * usableHeight);
        w = h * 2 / 3;
        if (w > 0.9 * usableWidth) {
            w = 0.9 * usableWidth;
            h = w * 3 / 2;
        }
    }
    // A tiny usable area could round to 0, so each side is kept at 1 or more.
    width = std::max(1, static_cast<int>(std::lround(w)));
    height = std::max(1, static_cast<int>(std::lround(h)));
}

bool WindowLoop::open(std::string& error) {
    int w = options_.width, h = options_.height;
    // One missing side discards both: 800 by 0 is fitted to the screen just as 0 by 0 is.
    if (w <= 0 || h <= 0) {
        SDL_Rect usable{0, 0, 0, 0};
        SDL_GetDisplayUsableBounds(0, &usable);
        fitToScreen(usable.w, usable.h, w, h);
    }
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, minimumWidth, minimumHeight);
    setWindowIcon(window_, assetRoots());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // On failure the window already made stays in window_, and the destructor destroys it.
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    painter_ = std::make_unique<Renderer>(renderer_, systemFont(), assetRoots());
    std::string unreadable;
    firstFrames_ = FirstFrames::load(assetRoots(), unreadable);
    if (!unreadable.empty()) {
        std::cerr << options_.name << ": " << unreadable << "; scenes are not made ready ahead\n";
    }
    // A picture decoded ahead wakes the loop, to be uploaded before the next frame.
    if (wakeEvent_ == 0) wakeEvent_ = SDL_RegisterEvents(1);
    // SDL_RegisterEvents gives this value when it has no event numbers left; the loop then goes on
    // without the wake-up.
    if (wakeEvent_ != static_cast<Uint32>(-1)) {
        // The number is captured by value, so the callback needs nothing from the loop. The event
        // carries no data: its arrival alone ends the wait in step().
        painter_->onDecodedAhead([type = wakeEvent_] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }
    frames_.start(nowMs());
    frames_.drawPicture([this](Engine& engine) {
        std::vector<DrawItem> items = buildDrawList(engine.stage(), engine.pressed());
        // F2's overlay lies over everything, outside the stage: it takes no touches.
        overlayDrawn_ = overlayShown_ ? options_.overlay() : nullptr;
        // The overlay function can be called without a check because keyEvent() sets overlayShown_
        // only when there is one. The tree is held in a member so that it outlives this callback,
        // which returns items built from it.
        if (overlayDrawn_) {
            const std::vector<DrawItem> over = buildDrawList(*overlayDrawn_);
            items.insert(items.end(), over.begin(), over.end());
        }
        return items;
    });
    return true;
}

void WindowLoop::attach(Engine& engine) {
    engine_ = &engine;
    Native& native = engine.native();
    const std::string name = options_.name;
    native.keepOpened(false);  // handed to the desktop, not piled up for a whole session
    // The handler keeps a reference to the engine's native part, so detach() has to remove it
    // while the engine is alive.
    native.setOpenHandler([&native, name](const Opened& o) {
        // The desktop's own opener, handed the link as one argument: never a shell.
        const std::string link = linkFor(o, native.platform);
        if (SDL_OpenURL(link.c_str()) != 0) {
            std::cerr << name << ": cannot open \"" << link << "\": " << SDL_GetError() << "\n";
        }
    });
    frames_.redraw();
}

void WindowLoop::detach() {
    // This reaches into the engine, so it must run before the engine is destroyed.
    if (engine_) engine_->native().setOpenHandler({});
    engine_ = nullptr;
    // A press still held is forgotten; otherwise pointerDown() would refuse new presses, and the
    // late release would go to an engine that never saw the press.
    pointer_ = Pointer::None;
}

// Converted to double before dividing, so fractions of a millisecond survive: 2500 ticks at
// 1000000 a second are 2.5 ms.
double WindowLoop::nowMs() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Measured in output pixels, which on a high-density display can outnumber window units: a 480
// wide window may have 960 pixels across. Events use inputViewport() for that reason.
Viewport WindowLoop::drawViewport() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return letterbox(w, h);
}

Viewport WindowLoop::inputViewport() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return letterbox(w, h);
}

void WindowLoop::pointerDown(Pointer p, double x, double y) {
    if (!engine_ || pointer_ != Pointer::None) return;  // one finger at a time, as on a phone
    pointer_ = p;
    const Point c = inputViewport().toContent(x, y);
    engine_->touchDown(c.x, c.y);
}

void WindowLoop::pointerMove(Pointer p, double x, double y) {
    // Only the pointer that began the press may go on with it, so mouse motion without a button
    // held stops here too.
    if (!engine_ || pointer_ != p) return;
    const Point c = inputViewport().toContent(x, y);
    engine_->touchMove(c.x, c.y);
}

void WindowLoop::pointerUp(Pointer p, double x, double y) {
    if (!engine_ || pointer_ != p) return;
    pointer_ = Pointer::None;
    const Point c = inputViewport().toContent(x, y);
    engine_->touchUp(c.x, c.y);
}

void WindowLoop::keyEvent(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Keycode k = key.keysym.sym;
    // Keys the game has a name for are taken first and never reach the function keys below. The
    // engine gets both press and release, but no automatic repeats.
    if (const std::string name = keyName(k); !name.empty()) {
        if (!engine_ || key.repeat) return;
        engine_->key(name, down);
        return;
    }
    if (!down || key.repeat) return;
    if (k == SDLK_F11) {
        fullScreen_.toggle(window_);
        frames_.redraw();
    } else if (k == SDLK_F12) {
        takeScreenshot();
    } else if (k == SDLK_F2 && options_.overlay) {
        overlayShown_ = !overlayShown_;
        frames_.redraw();
    }
}

void WindowLoop::wheel(const SDL_MouseWheelEvent& e) {
    // A purely sideways scroll has y 0 and is dropped.
    if (!engine_ || e.y == 0) return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    const Point c = inputViewport().toContent(x, y);
    // A flipped wheel reports its sign reversed, so y of -1 there becomes 1 and the engine sees
    // one convention.
    const int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    engine_->wheel(c.x, c.y, notches);
}

void WindowLoop::takeScreenshot() {
    if (!engine_ || !painter_) return;
    const std::filesystem::path folder =
        picturesFolder(askXdgPictures(), options_.screenshotFolder);
    const std::filesystem::path file = screenshotFile(folder, options_.name, std::time(nullptr));
    // Drawn again and read back before it is shown: a presented frame cannot be read.
    const Group& stage = engine_->stage();
    painter_->draw(stage, buildDrawList(stage, engine_->pressed()), drawViewport());
    const Status saved = saveRendered(renderer_, file);
    SDL_RenderPresent(renderer_);
    if (!saved) {
        std::cerr << options_.name << ": screenshot: " << saved.error() << "\n";
        return;
    }
    std::cout << file.string() << std::endl;
}

void WindowLoop::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            finished_ = true;
            break;
        case SDL_WINDOWEVENT:
            // Any window event asks for a redraw, since being resized or uncovered can leave the
            // shown picture stale.
            frames_.redraw();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            frames_.redraw();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens are read as fingers below, not as the mouse SDL makes of them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointerDown(Pointer::Mouse, e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                pointerMove(Pointer::Mouse, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                pointerUp(Pointer::Mouse, e.button.x, e.button.y);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // SDL gives finger positions as fractions of the window. Scaled by its size they match
            // mouse coordinates: 0.5 in a 480 wide window is 240.
            const double x = e.tfinger.x * w, y = e.tfinger.y * h;
            if (e.type == SDL_FINGERDOWN) {
                // The id is noted only when no press is under way. A second finger would otherwise
                // replace it, the first finger's release would be ignored, and the press would
                // never end.
                if (pointer_ == Pointer::None) finger_ = e.tfinger.fingerId;
                pointerDown(Pointer::Finger, x, y);
            } else if (e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERMOTION)
                    pointerMove(Pointer::Finger, x, y);
                else
                    pointerUp(Pointer::Finger, x, y);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) wheel(e.wheel);
            break;
        case SDL_KEYDOWN:
            keyEvent(e.key, true);
            break;
        case SDL_KEYUP:
            keyEvent(e.key, false);
            break;
        default:
            if (otherEvent_) otherEvent_(e);
            break;
    }
    // Checked after each event, because a touch or key just delivered may have made the game ask
    // to quit.
    if (engine_ && engine_->quitRequested()) finished_ = true;
}

void WindowLoop::runDueFrames() {
    if (!engine_) return;
    frames_.runDue(*engine_, nowMs());
    if (engine_->quitRequested()) finished_ = true;
}

bool WindowLoop::drawIfChanged() {
    if (!engine_ || !painter_) return false;
    // The frame loop decides whether to draw; the callback paints and presents when it does.
    const bool drew = frames_.drawIfChanged(
        *engine_, [this](const Group& stage, const std::vector<DrawItem>& items) {
            painter_->draw(stage, items, drawViewport());
            SDL_RenderPresent(renderer_);
        });
    // The scene may have changed with the frame just drawn, so the list is renewed then; a step
    // that draws nothing keeps the old one.
    if (drew) painter_->setPicturesAhead(picturesAhead());
    return drew;
}

std::vector<std::string> WindowLoop::picturesAhead() const {
    std::vector<std::string> paths;
    const Scene* scene = engine_ ? engine_->scenes().current() : nullptr;
    if (!scene) return paths;
    for (const std::string& next : scene->scenesAhead()) {
        const std::vector<std::string>& pictures = firstFrames_.of(next);
        // Pictures keep the order of the scenes ahead, and one shared by two scenes appears twice.
        paths.insert(paths.end(), pictures.begin(), pictures.end());
    }
    return paths;
}

void WindowLoop::step(double maxWaitMs) {
    // A frame owed to the window (the first one above all) does not wait for the clock.
    double wait = engine_ ? frames_.sleepMs(*engine_, nowMs()) : Clock::frameMs;
    // Pictures still to be made ready ahead get the idle time of every frame.
    if (painter_ && painter_->decodingAhead()) wait = std::min(wait, Clock::frameMs);
    wait = std::min(wait, maxWaitMs);
    SDL_Event e;
    // With noWake there is no deadline, so only an event ends the wait. Otherwise the time is
    // rounded up: 0.3 ms cut to 0 would poll without sleeping until the frame came due.
    const bool got = wait == FrameLoop::noWake
                         ? SDL_WaitEvent(&e) != 0
                         : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait))) != 0;
    // A wait of 0 never slept, so it is not counted.
    if (wait > 0) ++wakeUps_;
    if (engine_) frames_.wake(*engine_, nowMs());
    if (got) {
        // The rest of the queue is emptied before any frame runs, so frames see all input that has
        // arrived; a quit stops this early.
        handle(e);
        while (!finished_ && SDL_PollEvent(&e)) handle(e);
    }
    if (finished_) return;
    runDueFrames();
    // Checked again because a frame can end the game too; nothing is drawn after that.
    if (finished_) return;
    drawIfChanged();
    // Idle time until the next frame is due: what the tree holds hidden is made ready.
    if (engine_ && painter_) painter_->decodeAhead(engine_->stage(), frames_.nextFrameMs() - 4);
}

int run(const WindowOptions& options, const std::function<std::unique_ptr<GameHandle>()>& start) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Mouse and fingers are read apart; neither is to be made up from the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::string noDisplay;
    {
        // The object lives only for this block, so it is gone before the error below is written.
        const QuietStandardError quiet;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            noDisplay = SDL_GetError();
        } else if (const char* driver = SDL_GetCurrentVideoDriver();
                   driver && !asked() &&
                   (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
            // SDL falls back on a window nobody can see; a player asked for none of that.
            noDisplay = "only SDL's invisible video driver is available";
            SDL_Quit();
        }
    }
    // Leaves before start() is called, so no game is created without a display.
    if (!noDisplay.empty()) {
        std::cerr << options.name << ": no display to open the window on (" << noDisplay
                  << "); --headless plays without one\n";
        return 1;
    }
    int status = 0;
    {
        // The inner block makes the loop destroy its renderer and window before SDL_Quit() below.
        WindowLoop loop(options);
        std::string error;
        if (!loop.open(error)) {
            std::cerr << options.name << ": cannot open the window: " << error << "\n";
            status = 1;
        } else {
            // The game starts only once the window is open, and start() must come before
            // Engine::current(), since it makes the engine.
            std::unique_ptr<GameHandle> game = start();
            Engine& engine = Engine::current();
            loop.attach(engine);
            // The first frame goes first. The sound device, slow to look for, then takes
            // over what the game has asked of the sound so far (the menu's music); so does
            // one that comes later, when there is none now.
            loop.step();
            SoundDevice sound(engine, assetRoots(), [name = options.name](const std::string& what) {
                std::cerr << name << ": " << what << "\n";
            });
            sound.open();
            loop.onOtherEvent([&sound](const SDL_Event& e) { sound.handle(e); });
            while (!loop.finished()) loop.step();
            // The handler refers to sound, which is destroyed before the loop, so it is taken out
            // first.
            loop.onOtherEvent({});
            // The game and its engine (with the audio device) go before the window.
            loop.detach();
            game.reset();
        }
    }
    SDL_Quit();
    return status;
}

std::function<std::string(const std::string&)> screenshotWriter() {
    // std::function needs a copyable callable, so the unique_ptr sits in a shared one; copies of
    // the writer then share a single renderer.
    auto offscreen = std::make_shared<std::unique_ptr<Offscreen>>();
    return [offscreen](const std::string& file) -> std::string {
        Engine* engine = Engine::find();
        if (!engine) return "no game is running";
        // Created on the first save and kept for later ones; after a failure the next call tries
        // again.
        if (!*offscreen) {
            std::string error;
            *offscreen = Offscreen::create(error);
            if (!*offscreen) return error;
        }
        return (*offscreen)->save(engine->stage(), file);
    };
}

std::vector<std::string> useSystemFont() { return useSystemFontMetrics(); }

}  // namespace engine::sdl

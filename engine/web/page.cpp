#include "engine/web/page.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>

#include "engine/drawlist.h"
#include "engine/engine.h"
#include "engine/letterbox.h"
#include "engine/links.h"
#include "engine/web/audio.h"
#include "engine/web/canvas.h"
#include "engine/web/documents.h"
#include "engine/web/fonts.h"
#include "engine/web/js.h"

namespace engine::web {
namespace {

bool linkAllowed(const std::string& link) {
    for (const char* scheme : {"https://", "http://", "mailto:", "sms:"}) {
        if (link.rfind(scheme, 0) == 0) return true;
    }
    return false;
}

class Page {
  public:
    Page(PageOptions options, GameStart start)
        : options_(std::move(options)),
          start_(std::move(start)),
          documents_(options_.documents, options_.documentNames) {}

    bool tick(double nowMs);
    void pointer(int phase, double px, double py);
    bool back(bool down);
    void storageChanged();
    const std::string& state();

  private:
    void startGame(double nowMs);
    void error(const std::string& what) const {
        nrjs_console_error((options_.name + ": " + what).c_str());
    }

    PageOptions options_;
    GameStart start_;
    DocumentMirror documents_;
    CanvasFontMetrics metrics_;
    CanvasPainter painter_;
    std::unique_ptr<GameHandle> game_;
    Engine* engine_ = nullptr;
    double nextFrameMs_ = 0;
    uint64_t drawnSignature_ = 0;
    bool mustDraw_ = true;
    bool pointerDown_ = false;
    bool backUnhandled_ = false;
    std::string state_;
};

void Page::startGame(double nowMs) {
    if (nrjs_font_loaded()) {
        installFontMetrics(&metrics_);
    } else {
        error("the system font is missing; texts are measured by an estimate");
    }
    std::string why;
    if (!documents_.restore(why)) error(why + "; nothing is kept");
    game_ = start_(documents_.folder());
    engine_ = &Engine::current();
    auto audio = std::make_unique<WebAudio>();
    audio->takeOver(engine_->audio());
    engine_->setAudio(std::move(audio));
    Native& native = engine_->native();
    native.setOpenHandler([this, &native](const Opened& o) {
        const std::string link = linkFor(o, native.platform);
        if (linkAllowed(link)) {
            nrjs_open(link.c_str());
        } else {
            error("will not open \"" + link + "\": not a web, mail or SMS link");
        }
    });
    nrjs_attach_input();
    documents_.keep();
    nextFrameMs_ = nowMs + Clock::frameMs;
}

bool Page::tick(double nowMs) {
    if (!engine_) {
        if (!nrjs_ready()) return true;
        nrjs_fit_canvas();
        startGame(nowMs);
    }
    for (int n = 0; n < 4 && nowMs >= nextFrameMs_; ++n) {
        engine_->frame();
        nextFrameMs_ += Clock::frameMs;
    }
    // After a long stall (a hidden tab) the clock goes on from now rather than racing.
    if (nowMs >= nextFrameMs_) nextFrameMs_ = nowMs + Clock::frameMs;
    documents_.keep();

    if (nrjs_fit_canvas()) mustDraw_ = true;
    if (nrjs_take_redraw()) mustDraw_ = true;
    const std::vector<DrawItem> items = buildDrawList(engine_->stage(), engine_->pressed());
    const uint64_t signature = drawSignature(items);
    if (mustDraw_ || signature != drawnSignature_) {
        painter_.draw(items, letterbox(nrjs_canvas_width(), nrjs_canvas_height()));
        drawnSignature_ = signature;
        mustDraw_ = false;
    }
    return true;
}

void Page::pointer(int phase, double px, double py) {
    if (!engine_) return;
    const Point c = letterbox(nrjs_canvas_width(), nrjs_canvas_height()).toContent(px, py);
    if (phase == 0) {
        pointerDown_ = true;
        engine_->touchDown(c.x, c.y);
    } else if (phase == 1) {
        if (pointerDown_) engine_->touchMove(c.x, c.y);
    } else if (pointerDown_) {
        pointerDown_ = false;
        engine_->touchUp(c.x, c.y);
    }
    documents_.keep();
}

bool Page::back(bool down) {
    if (!engine_) return false;
    if (down) {
        // The last listener asked: reached only when no screen handled the press, which is
        // when the system's own back action applies.
        bool reached = false;
        const Handle last = engine_->addKeyListener([&reached](const KeyEvent& e) {
            if (e.down) reached = true;
            return false;
        });
        engine_->key("back", true);
        engine_->removeKeyListener(last);
        backUnhandled_ = reached;
    } else {
        engine_->key("back", false);
    }
    documents_.keep();
    return backUnhandled_;
}

void Page::storageChanged() {
    for (const std::string& name : documents_.takeStored()) {
        if (game_) game_->documentChanged(name);
    }
    documents_.keep();
}

const std::string& Page::state() {
    state_ = options_.state ? options_.state() : std::string("{}");
    return state_;
}

Page* page = nullptr;

EM_BOOL frameCallback(double time, void*) { return page && page->tick(time) ? EM_TRUE : EM_FALSE; }

}  // namespace

void run(PageOptions options, GameStart start) {
    static std::unique_ptr<Page> held;
    held = std::make_unique<Page>(std::move(options), std::move(start));
    page = held.get();
    emscripten_request_animation_frame_loop(frameCallback, nullptr);
}

}  // namespace engine::web

extern "C" {

// phase 0: down, 1: move, 2: up; at a point in canvas pixels.
EMSCRIPTEN_KEEPALIVE void nr_pointer(int phase, double px, double py) {
    if (engine::web::page) engine::web::page->pointer(phase, px, py);
}

// The back key pressed (1) or released (0); 1 when the press went unhandled.
EMSCRIPTEN_KEEPALIVE int nr_back(int down) {
    return engine::web::page && engine::web::page->back(down != 0) ? 1 : 0;
}

// Another tab changed local storage.
EMSCRIPTEN_KEEPALIVE void nr_storage_changed() {
    if (engine::web::page) engine::web::page->storageChanged();
}

EMSCRIPTEN_KEEPALIVE const char* nr_state() {
    static const std::string none = "{}";
    return engine::web::page ? engine::web::page->state().c_str() : none.c_str();
}
}

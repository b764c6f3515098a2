#include "engine/web/page.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/drawlist.h"
#include "engine/engine.h"
#include "engine/firstframes.h"
#include "engine/frameloop.h"
#include "engine/letterbox.h"
#include "engine/links.h"
#include "engine/web/audio.h"
#include "engine/web/canvas.h"
#include "engine/web/documents.h"
#include "engine/web/fonts.h"
#include "engine/web/js.h"
#include "engine/web/screenreader.h"

namespace engine::web {
namespace {

// Web, mail and SMS links, and pages of the site itself: a relative path, with no scheme
// and no leading slash or backslash (which could name another host).
bool linkAllowed(const std::string& link) {
    for (const char* scheme : {"https://", "http://", "mailto:", "sms:"}) {
        if (link.rfind(scheme, 0) == 0) return true;
    }
    return !link.empty() && link.find(':') == std::string::npos && link[0] != '/' &&
           link[0] != '\\';
}

class Page {
  public:
    Page(PageOptions options, GameStart start)
        : options_(std::move(options)),
          start_(std::move(start)),
          documents_(options_.documents, options_.documentNames),
          reader_(options_.title, options_.screenName) {}

    void tick(double nowMs);
    void pointer(int phase, double px, double py);
    // The back key, or Escape (which first answers an open alert); true when no screen
    // handled the press.
    bool back(bool down, const std::string& key = "back");
    void storageChanged();
    // Something the page shows changed outside the game (a picture came in, a resize).
    void wake();
    const std::string& state();
    // What this device draws and plays, as JSON for the service worker: the "@2x"
    // pictures or the plain ones, and the extension of the sound files played.
    const std::string& device();
    // The browser's frames asked for and the timers set, for the idle check of the tests.
    int framesAsked() const { return framesAsked_; }
    bool framePending() const { return frameRequested_; }

  private:
    // Called on every way in: the frames slept through are counted before input is handled.
    void rouse();
    // Asks for the next animation frame while anything moves; while nothing does, sets a
    // timeout for the next timer at most, and asks for no frame at all.
    void plan();
    void requestFrame();
    // Draws the stage when it changed or a redraw is owed.
    void draw();
    // Once the first-frames table is in, the pictures of the scenes ahead are loaded.
    void lookAhead();
    static EM_BOOL onFrame(double time, void* self);
    static void onTimeout(void* self);
    void startGame(double nowMs);
    // Copies the documents that changed to local storage, and tells the game how it went.
    void keepDocuments();
    void error(const std::string& what) const {
        nrjs_console_error((options_.name + ": " + what).c_str());
    }

    PageOptions options_;
    GameStart start_;
    DocumentMirror documents_;
    ScreenReaderMirror reader_;
    CanvasFontMetrics metrics_;
    CanvasPainter painter_;
    std::unique_ptr<GameHandle> game_;
    Engine* engine_ = nullptr;
    FrameLoop frames_;
    std::optional<FirstFrames> firstFrames_;
    bool frameRequested_ = false;
    long timeout_ = 0;
    int framesAsked_ = 0;
    bool pointerDown_ = false;
    bool backUnhandled_ = false;
    std::string state_;
    std::string device_;
};

void Page::startGame(double nowMs) {
    if (nrjs_font_loaded()) {
        installFontMetrics(&metrics_);
    } else {
        error("the system font is missing; texts are measured by an estimate");
    }
    if (const Status restored = documents_.restore(); !restored) {
        error(restored.error() + "; nothing is kept");
    }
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
            error("will not open \"" + link +
                  "\": not a web, mail or SMS link nor a page of the site");
        }
    });
    nrjs_attach_input();
    keepDocuments();
    frames_.start(nowMs);
}

void Page::keepDocuments() {
    const Status kept = documents_.keep();
    if (game_) game_->documentsKept(kept);
}

void Page::requestFrame() {
    if (frameRequested_) return;
    frameRequested_ = true;
    ++framesAsked_;
    emscripten_request_animation_frame(&Page::onFrame, this);
}

EM_BOOL Page::onFrame(double time, void* self) {
    auto* page = static_cast<Page*>(self);
    page->frameRequested_ = false;
    page->tick(time);
    return EM_FALSE;
}

void Page::onTimeout(void* self) {
    auto* page = static_cast<Page*>(self);
    page->timeout_ = 0;
    page->wake();
}

void Page::rouse() {
    if (engine_) frames_.wake(*engine_, emscripten_get_now());
}

void Page::wake() {
    rouse();
    requestFrame();
}

void Page::plan() {
    if (timeout_) {
        emscripten_clear_timeout(timeout_);
        timeout_ = 0;
    }
    const double sleep = frames_.sleepMs(*engine_, emscripten_get_now());
    if (!frames_.still()) {
        requestFrame();
    } else if (sleep != FrameLoop::noWake) {
        timeout_ = emscripten_set_timeout(&Page::onTimeout, sleep, this);
    }
}

void Page::tick(double nowMs) {
    // A phone held sideways shows its message over the game, which waits meanwhile (drawn
    // again only to fit the turned screen); the page wakes it once the phone is upright.
    if (nrjs_paused()) {
        if (engine_ && nrjs_fit_canvas()) {
            frames_.redraw();
            draw();
        }
        return;
    }
    if (!engine_) {
        // Until the fonts and the list of files are in, the page looks every frame.
        if (!nrjs_ready()) return requestFrame();
        nrjs_fit_canvas();
        startGame(nowMs);
    }
    frames_.runDue(*engine_, nowMs);
    keepDocuments();

    if (nrjs_fit_canvas()) frames_.redraw();
    if (nrjs_take_redraw()) frames_.redraw();
    draw();
    reader_.follow(*engine_);
    lookAhead();
    plan();
}

void Page::draw() {
    frames_.drawIfChanged(*engine_, [this](const Group& stage, const std::vector<DrawItem>& items) {
        painter_.draw(stage, items, letterbox(nrjs_canvas_width(), nrjs_canvas_height()));
    });
}

void Page::lookAhead() {
    if (!firstFrames_) {
        char* text = nrjs_take_first_frames();
        if (!text) return;
        std::istringstream in(text);
        std::free(text);
        std::string why;
        firstFrames_ = FirstFrames::read(in, why);
        if (!firstFrames_) {
            if (!why.empty()) error(std::string(FirstFrames::file) + ": " + why);
            firstFrames_ = FirstFrames{};  // asked once: pictures load when shown
        }
    }
    std::vector<std::string> paths;
    if (const Scene* scene = engine_->scenes().current()) {
        for (const std::string& next : scene->scenesAhead()) {
            const std::vector<std::string>& pictures = firstFrames_->of(next);
            paths.insert(paths.end(), pictures.begin(), pictures.end());
        }
    }
    painter_.setPicturesAhead(std::move(paths));
}

void Page::pointer(int phase, double px, double py) {
    if (!engine_) return;
    rouse();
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
    keepDocuments();
    requestFrame();
}

bool Page::back(bool down, const std::string& key) {
    if (!engine_) return false;
    rouse();
    if (down) {
        // The last listener asked: reached only when no screen handled the press, which is
        // when the system's own back action applies.
        bool reached = false;
        const Handle last = engine_->addKeyListener([&reached](const KeyEvent& e) {
            if (e.down) reached = true;
            return false;
        });
        engine_->key(key, true);
        engine_->removeKeyListener(last);
        backUnhandled_ = reached;
    } else {
        engine_->key(key, false);
    }
    keepDocuments();
    requestFrame();
    return backUnhandled_;
}

void Page::storageChanged() {
    rouse();
    for (const std::string& name : documents_.takeStored()) {
        if (game_) game_->documentChanged(name);
    }
    keepDocuments();
    requestFrame();
}

const std::string& Page::state() {
    rouse();  // the clock as it stands now, though the loop sleeps
    state_ = options_.state ? options_.state() : std::string("{}");
    return state_;
}

const std::string& Page::device() {
    device_ = "{}";
    if (!engine_) return device_;
    const bool sharp =
        letterbox(nrjs_canvas_width(), nrjs_canvas_height()).scale >= doubleResolutionScale;
    const std::string sound = WebAudio::fileFor(options_.soundAsked ? options_.soundAsked() : "");
    const size_t dot = sound.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : sound.substr(dot + 1);
    device_ = nlohmann::json{{"sharp", sharp}, {"sound", extension}}.dump();
    return device_;
}

Page* page = nullptr;

}  // namespace

void run(PageOptions options, GameStart start) {
    static std::unique_ptr<Page> held;
    held = std::make_unique<Page>(std::move(options), std::move(start));
    page = held.get();
    page->wake();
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

// Escape: an open alert's button that leaves things as they are, else the back key.
EMSCRIPTEN_KEEPALIVE int nr_escape(int down) {
    return engine::web::page && engine::web::page->back(down != 0, "escape") ? 1 : 0;
}

// Another tab changed local storage.
EMSCRIPTEN_KEEPALIVE void nr_storage_changed() {
    if (engine::web::page) engine::web::page->storageChanged();
}

// Something shown changed outside the game: a picture came in, the page was resized.
EMSCRIPTEN_KEEPALIVE void nr_wake() {
    if (engine::web::page) engine::web::page->wake();
}

// The animation frames asked for so far, and 1 when one is pending now.
EMSCRIPTEN_KEEPALIVE int nr_frames_asked() {
    return engine::web::page ? engine::web::page->framesAsked() : 0;
}
EMSCRIPTEN_KEEPALIVE int nr_frame_pending() {
    return engine::web::page && engine::web::page->framePending() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* nr_device() {
    static const std::string none = "{}";
    return engine::web::page ? engine::web::page->device().c_str() : none.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* nr_state() {
    static const std::string none = "{}";
    return engine::web::page ? engine::web::page->state().c_str() : none.c_str();
}
}

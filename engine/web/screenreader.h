#pragma once

// What a screen reader and the browser's tab learn of the canvas: the document's title
// follows the screen, and a live region of the page announces each alert as it opens and
// the name of each screen as it comes on.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/engine.h"

namespace engine::web {

// A screen's name from its scene's ("Room 7" for "level7"); empty for one that has none
// of its own (the menu).
using ScreenName = std::function<std::string(const std::string& scene)>;

class ScreenReaderMirror {
  public:
    ScreenReaderMirror(std::string title, ScreenName screenName)
        : title_(std::move(title)), screenName_(std::move(screenName)) {}

    // The document's title for a scene: "Nimbleroot — Room 7", the plain title for a
    // screen without a name.
    std::string titleFor(const std::string& scene) const;
    // Tells the page what changed on screen since the last call.
    void follow(Engine& engine);

  private:
    std::string title_;
    ScreenName screenName_;
    std::string scene_;
    bool followed_ = false;
    size_t alerts_ = 0;
};

}  // namespace engine::web

#pragma once

// The game in a browser page: the canvas, letter-boxed at the device's pixel ratio, input
// from touch, mouse and the back key, frames on the browser's clock, the documents folder
// in local storage. main composes the game and the page here.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/result.h"

namespace engine::web {

// Whatever keeps the game running; the engine it made is engine::Engine::current().
class GameHandle {
  public:
    virtual ~GameHandle() = default;
    // Another tab of the page stored a newer text of the named document: the folder holds
    // it now.
    virtual void documentChanged(const std::string& /*name*/) {}
    // The documents that changed went to local storage, or it refused one (why); called
    // after every event in which the game may have saved.
    virtual void documentsKept(const Status& /*kept*/) {}
};

struct PageOptions {
    // Starts every line this backend writes on the console.
    std::string name = "engine";
    // The in-memory folder the game's documents live in.
    std::filesystem::path documents = "/documents";
    // The files of that folder kept in local storage.
    std::vector<std::string> documentNames;
    // What the page's nimbleroot.state() answers: a JSON object.
    std::function<std::string()> state;
    // The document's title, and each screen's name after it ("Room 7" for "level7").
    std::string title = "Engine";
    std::function<std::string(const std::string& scene)> screenName;
    // A sound file the game asks for, telling the format it asks in: the service worker
    // keeps the sounds of the format the browser plays for it.
    std::function<std::string()> soundAsked;
};

using GameStart =
    std::function<std::unique_ptr<GameHandle>(const std::filesystem::path& documents)>;

// Once the page has its fonts and list of files, restores the documents, starts the game
// and plays it on the browser's animation frames. Returns at once; the browser runs the
// page from then on.
void run(PageOptions options, GameStart start);

}  // namespace engine::web

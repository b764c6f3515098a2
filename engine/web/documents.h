#pragma once

// The documents folder kept in the browser's local storage: one key per file, named as
// the file, holding its text. Only the files the game names are kept: local storage is
// the origin's, and other keys in it are not ours to read or copy. The game's file store
// works on an in-memory folder as anywhere else; that folder is filled from local storage
// at the start, copied back after every event where a file changed (a save is kept whole
// or not at all, as the store writes it), and filled again when another tab of the page
// stores a newer text.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/result.h"

namespace engine::web {

class DocumentMirror {
  public:
    DocumentMirror(std::filesystem::path folder, std::vector<std::string> names);

    // Creates the folder, writes into it every kept file and from then on listens for
    // other tabs' changes. Fails when the folder cannot be made.
    Status restore();
    // Keeps every named file of the folder that changed, and forgets the ones that are gone.
    // Fails, naming the file, when local storage refuses one (it is full, or turned off);
    // that file is tried again at the next keep.
    Status keep();
    // Writes into the folder the texts another tab stored that differ from this tab's;
    // returns the names of the files so changed.
    std::vector<std::string> takeStored();

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::vector<std::string> names_;
    std::map<std::string, std::string> kept_;  // what local storage holds, by file name
};

}  // namespace engine::web

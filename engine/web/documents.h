#pragma once

// The documents folder kept in the browser's local storage: one key per file, named as
// the file, holding its text. The game's file store works on an in-memory folder as
// anywhere else; that folder is filled from local storage at the start and copied back
// after every event, so a save is kept whole or not at all, as the store writes it.

#include <filesystem>
#include <map>
#include <string>

namespace engine::web {

class DocumentMirror {
  public:
    explicit DocumentMirror(std::filesystem::path folder);

    // Creates the folder and writes into it every kept file. Returns false, with the
    // reason in error, when the folder cannot be made.
    bool restore(std::string& error);
    // Keeps every file of the folder that changed, and forgets the ones that are gone.
    void keep();

    const std::filesystem::path& folder() const { return folder_; }

    // A key that can stand for a file of the folder: a plain file name, not hidden.
    static bool isFileName(const std::string& key);

  private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> kept_;  // what local storage holds, by file name
};

}  // namespace engine::web

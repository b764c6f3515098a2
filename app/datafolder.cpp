/*
 * Turns the state of the data folder into at most one line on standard error and an optional exit
 * status. Only a folder in use gives a status; one that cannot be made or written lets the game go
 * on.
 */
#include "app/datafolder.h"

#include <iostream>
#include <string>

#include "app/gamesettings.h"
#include "engine/quote.h"
#include "engine/store.h"

std::optional<int> sayWhatIsWrongWith(const engine::DataFolder& folder) {
    const std::string place = engine::quotedPath(folder.path().string());
    if (folder.inUse()) {
        std::cerr << "nimbleroot: the data folder " << place
                  << " is in use by another copy of the game\n";
        return folderInUseStatus;
    }
    const char* const playOn = "; playing on without saving (choose another with --data-dir DIR)\n";
    // The write test runs only when the folder itself reports no problem, so one fault is not told
    // twice.
    if (!folder.problem().empty()) {
        std::cerr << "nimbleroot: cannot make the data folder " << place << ": " << folder.problem()
                  << playOn;
    } else if (const std::string why =
                   engine::JsonStore(folder.path()).writeProblem(settingsfile::fileName);
               !why.empty()) {
        std::cerr << "nimbleroot: cannot save in the data folder " << place << ": " << why
                  << playOn;
    }
    return std::nullopt;
}

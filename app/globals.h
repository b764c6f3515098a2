#pragma once

// The shared in-memory state: constants filled at start-up, the room in play and the
// rooms' puzzle-solved flags. Never saved.

#include <map>
#include <optional>
#include <string>

namespace engine {
class Image;
}

struct Globals {
    double _W = 0, _H = 0, _hW = 0, _hH = 0;
    int rateUsPopupFrequency = 0;
    std::string gameRecommText;
    std::string iTunesLink, iTunes_DevPage, googlePlayLink, googlePlay_DevPage;
    std::string iOSAddId, googlePlayPackageName, guideLink;

    std::optional<int> levelInPlay;
    // The open-door picture of the room being built; none ("") until the first room.
    engine::Image* exitPicture = nullptr;
    std::string sceneToReLoad;
    bool canShowAds = false;

    // The rooms' puzzle-solved flags by name ("level6puzzle1Completed"), each declared in its
    // room's plan: unset until a room's panel check sets it.
    std::map<std::string, std::optional<bool>> puzzleFlags;
};

Globals& globals();
// A puzzle-solved flag of globals(); unset counts as false.
bool puzzleFlag(const std::string& name);
// Clears everything, as at the start of a run.
void resetGlobals();

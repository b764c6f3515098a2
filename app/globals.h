#pragma once

// The shared in-memory state: constants filled at start-up, the room in play and the
// rooms' puzzle-solved flags. Never saved.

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

    // Puzzle-solved flags: unset until a room's panel check sets them.
    std::optional<bool> level4puzzle1Completed, level6puzzle1Completed, level07puzzle1Completed,
        level8puzzle1Completed, level11puzzle1Completed, level12puzzle1Completed,
        level16puzzle1Completed, level20puzzle1Completed, level22puzzle1Completed,
        level23puzzle1Completed, level31puzzle1Completed, level34puzzle1Completed,
        level35puzzle1Completed, level36puzzle1Completed, level40puzzleCompleted,
        level40puzzle1Completed, level43puzzle1Completed, level44puzzle1Completed,
        level45puzzle1Completed, level46puzzle1Completed, level47puzzleCompleted,
        level47puzzle1Completed;
};

Globals& globals();
// Clears everything, as at the start of a run.
void resetGlobals();

#pragma once

// What is told when progress cannot be saved: one line on standard error with the reason
// and, in the game, its own alert, once; one line more once saving works again. A failure
// shown as success would lose the player's rooms when the game ends.

#include <string>

#include "engine/result.h"

class SaveNotice {
  public:
    // where: what is saved, as the lines name it ("\"/home/a/settings.json\"").
    void outcome(const engine::Status& saved, const std::string& where);
    bool failing() const { return failing_; }
    void reset() { failing_ = false; }

  private:
    bool failing_ = false;
};

// The game's alert about it, with its one button.
inline constexpr const char* notSavedTitle = "Progress not saved";
inline constexpr const char* notSavedMessage =
    "Your progress could not be saved. It will be saved when there is room again.";

#pragma once

// Touches, taps and keys, and the one rule by which they reach display objects.

#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace engine {

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    Phase phase = Phase::Began;
    double x = 0, y = 0;            // where the finger is now
    double xStart = 0, yStart = 0;  // where it went down
    int id = 0;
    DisplayObject* target = nullptr;  // the receiver being offered the event
};

struct TapEvent {
    double x = 0, y = 0;
    int numTaps = 1;
    DisplayObject* target = nullptr;
};

struct KeyEvent {
    std::string keyName;  // "back"
    bool down = true;
};

// The objects with a handler of the given kind that are visible in the tree and contain
// the point, topmost first, fixed at the moment of the call.
enum class HandlerKind { Touch, Tap };
struct Receiver {
    DisplayObject* object;
    std::weak_ptr<void> alive;
};
std::vector<Receiver> receiversAt(const Group& root, double x, double y, HandlerKind kind);

// Offers the event to each receiver in turn until one reports it handled. Receivers that
// were destroyed or lost their handler meanwhile are passed over.
bool deliverTouch(const std::vector<Receiver>& receivers, TouchEvent event);
bool deliverTap(const std::vector<Receiver>& receivers, TapEvent event);

}  // namespace engine

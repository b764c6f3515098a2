#pragma once

// Pressing the number pad's keys as a player does, once the pad is in place.

#include <string>

#include "drawn.h"
#include "play.h"

namespace numpad {

inline const std::string background = "assets/numpad/numpad.jpg";

struct Spot {
    double x, y;
};

// Where the keys stand on the open pad: digits, 'C' clear, 'E' enter.
inline Spot keySpot(char key) {
    switch (key) {
        case '1':
            return {85, 195};
        case '2':
            return {136, 195};
        case '3':
            return {185, 195};
        case '4':
            return {235, 195};
        case '5':
            return {85, 249};
        case '6':
            return {136, 249};
        case '7':
            return {185, 249};
        case '8':
            return {235, 249};
        case '9':
            return {132, 301};
        case '0':
            return {185, 301};
        case 'C':
            return {115, 355};
        default:
            return {207, 355};  // 'E'
    }
}

// Taps the keys one after the other: "10E" is 1, 0, enter.
inline void press(play::Player& p, const std::string& keys) {
    for (char k : keys) {
        const Spot s = keySpot(k);
        p.tap(s.x, s.y);
    }
}

// What the entry display shows.
inline std::string entry(play::Player& p) { return drawn::textAt(p.engine(), 160, 117); }

inline bool open(const play::Player& p) { return p.showing(background); }

}  // namespace numpad

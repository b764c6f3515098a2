#pragma once

// Where a room shows each of its answers: the pad's code, a panel's fields or the panel as
// a whole, the sort and the pairs. Every answer has its clue, so that the solver can prove
// a player sees it before entering it and the guide can say where it comes from.

#include <optional>
#include <string>
#include <vector>

#include "rooms/framework/hitrect.h"

namespace room {

// What a clue gives away.
struct Answer {
    enum class Kind { Pad, PanelField, Panel, Sorting, Matching };
    Kind kind = Kind::Pad;
    int panel = 0;  // PanelField, Panel: the panel's place in the plan's panels, from 0
    int field = 0;  // PanelField: the field's place in the panel's answers, from 0
    bool operator==(const Answer&) const = default;
};
inline Answer padCodeAnswer() { return {Answer::Kind::Pad}; }
inline Answer fieldAnswer(int field, int panel = 0) {
    return {Answer::Kind::PanelField, panel, field};
}
inline Answer panelAnswer(int panel = 0) { return {Answer::Kind::Panel, panel}; }
inline Answer sortingAnswer() { return {Answer::Kind::Sorting}; }
inline Answer matchingAnswer() { return {Answer::Kind::Matching}; }

// Where the room shows it.
struct CluePlace {
    enum class Kind {
        State,           // a state picture, while it is the one shown
        CloseUp,         // a named close-up, over the room: closed before an answer is entered
        Picture,         // a named picture in the room (a lamp's dot), while it is shown
        ItemCloseUp,     // the close-up an item in the bar shows while selected
        PanelPicture,    // a named panel, while it is open
        AlwaysOnScreen,  // the room itself, from the moment it is entered
        NotInRoom,       // nothing in the room shows it: the answer must be guessed
    };
    Kind kind = Kind::AlwaysOnScreen;
    int state = 0;       // State: the state picture, from 1
    std::string object;  // CloseUp, Picture, ItemCloseUp, PanelPicture: its name in the room
    // Where in the room the clue lies, in content units (x1, x2, y1, y2), for the guide's
    // outline; the whole object when not given.
    std::optional<HitRect> at;
};
inline CluePlace inState(int state, HitRect at) { return {CluePlace::Kind::State, state, {}, at}; }
inline CluePlace inCloseUp(const std::string& name, std::optional<HitRect> at = {}) {
    return {CluePlace::Kind::CloseUp, 0, name, at};
}
inline CluePlace inPicture(const std::string& name) {
    return {CluePlace::Kind::Picture, 0, name, {}};
}
inline CluePlace inItemCloseUp(const std::string& closeUpName) {
    return {CluePlace::Kind::ItemCloseUp, 0, closeUpName, {}};
}
inline CluePlace onPanel(const std::string& panelName, std::optional<HitRect> at = {}) {
    return {CluePlace::Kind::PanelPicture, 0, panelName, at};
}
inline CluePlace alwaysOnScreen(HitRect at) { return {CluePlace::Kind::AlwaysOnScreen, 0, {}, at}; }
inline CluePlace notInRoom() { return {CluePlace::Kind::NotInRoom, 0, {}, {}}; }

// One answer's clue: what it gives away, where, and what a player sees there, in a few
// words ("the book with the UAE flag", "the board reads 2, 3, 5, 7").
struct Clue {
    Answer answer;
    CluePlace place;
    std::string label;
};
using Clues = std::vector<Clue>;

}  // namespace room

#pragma once

// The puzzle panel: a backdrop with fields that step through their lists when tapped,
// checked after every tap against the room's target, and an OK button that closes it.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/globals.h"
#include "engine/display.h"
#include "engine/result.h"

namespace room {

// The four text lists; each starts with the blank mark "*".
enum class TextList { Letters, LettersToI, Digits1to9, Digits0to9 };
const std::vector<std::string>& entries(TextList list);

inline constexpr engine::Color white{1, 1, 1, 1};
inline constexpr engine::Color cellOutline{0.2, 0.19, 0.187, 1};
inline constexpr engine::Color cellStart{0.3, 0.3, 0.3, 1};

// A colour of a cell's palette, under the name a room's answer gives it.
struct NamedColor {
    std::string name;
    engine::Color color;
};
using Palette = std::vector<NamedColor>;

// Parts of a panel, in the order they are stacked above the backdrop. The fields that take
// an answer get it from the room's plan, in the order they are built (answerFields).
struct TextField {
    std::string name;  // "text1" ...
    double x, y;
    TextList list;
    engine::Color color = white;
};
struct ColorCell {
    std::string name;  // "colorRect1" ...
    double x, y;
    Palette palette;
};
// A cell built at its answer: no reaction, part of the check when `checked`.
struct PresetCell {
    std::string name;
    double x, y;
    engine::Color fill;
    int position;
    bool checked = true;
};
// Three pictures for a picture cell, from the room's art: one call per cell.
using PictureMaker = std::function<std::array<std::unique_ptr<engine::Image>, 3>()>;
// A black cell with three pictures stacked on it, hidden: position 1 shows none, 2 to 4
// one of them, known by the names given.
struct PictureCell {
    std::string name;
    double x, y;
    PictureMaker pictures;
    std::array<std::string, 3> pictureNames;
};
// A square tile of pictures stacked at one place, the first showing; a tap on it shows the
// next. Its answer is the number of the picture that solves it, from 1 ("7").
struct PictureTile {
    std::string name;  // of each of its pictures: "img1" ...
    double x, y;
    double size;
    std::vector<std::string> files;  // the pictures, in their order
};
struct Label {
    std::string text;
    double x, y;
    double size = 40;
    bool bold = true;
    engine::Color color = white;
};
struct Shape {
    std::vector<engine::Point> points;
    double x, y;
    double rotation = 0;
};
using PanelPart =
    std::variant<TextField, ColorCell, PresetCell, PictureCell, PictureTile, Label, Shape>;

struct PanelSpec {
    double width, height;  // of the backdrop, centred at x 160
    double y;
    engine::Point ok;  // centre of the OK button
    std::vector<PanelPart> parts;
};

// Where an answer, written as the player enters it, lies in a field's list (from 1);
// nothing for an answer the field cannot show.
using AnswerPosition = std::function<std::optional<int>(const std::string& answer)>;

// Where a panel field stands in its list, from 1: what the panel's check compares.
int& fieldPosition(engine::DisplayObject& field);

class Panel : public engine::Group {
  public:
    Panel();
    explicit Panel(std::string flag);
    // The name of the puzzle-solved flag the check sets; empty: none.
    void setFlag(std::string flag) { flag_ = std::move(flag); }
    const std::string& flag() const { return flag_; }

    void open();
    void close();
    bool isOpen() const { return isVisible; }
    // The flag as the last check left it; unset counts as false.
    bool solved() const { return !flag_.empty() && puzzleFlag(flag_); }
    engine::Image* okButton() const { return ok_; }
    void setOkButton(engine::Image* ok) { ok_ = ok; }

    // A field that takes part in the check: its reacting object carries listPos.
    void checkField(engine::DisplayObject* field, int target);
    // A field in the check whose target is the position of the answer the plan gives it.
    void answerField(engine::DisplayObject* field, std::string fieldName, AnswerPosition position);
    // The names of the fields that take an answer, in order.
    std::vector<std::string> answerFields() const;
    // Which answer, in the answers' order, a checked field (in checkedFields) takes;
    // nothing for one checked without an answer of the plan's (a preset cell).
    std::optional<size_t> answerOf(size_t checked) const;
    // Gives the answer fields their targets, one answer each in order. Fails naming the
    // field when an answer cannot be entered there, or when there are not as many answers
    // as such fields.
    engine::Status setAnswers(const std::vector<std::string>& answers);
    // The fields in the check, each with its target, in the order they were added.
    const std::vector<std::pair<engine::DisplayObject*, int>>& checkedFields() const {
        return checked_;
    }
    // Sets the flag from the checked fields' positions.
    void check();
    // Moves a field to its next position (wrapping after `length`), shows it with
    // `present`, then checks the panel.
    void advance(engine::DisplayObject& field, int length,
                 const std::function<void(int position)>& present);

  private:
    struct Answered {
        size_t checked;  // in checked_
        std::string name;
        AnswerPosition position;
    };
    std::string flag_;
    engine::Image* ok_ = nullptr;
    std::vector<std::pair<engine::DisplayObject*, int>> checked_;
    std::vector<Answered> answered_;
};

// The panel an object lies in (its nearest enclosing panel); nullptr outside any.
Panel* panelAbove(const engine::DisplayObject& object);

// What getPuzzle returns: the panel and its OK button, both hidden (arrow switches have
// no OK button).
struct PuzzleArt {
    std::unique_ptr<Panel> panel;
    std::unique_ptr<engine::Image> ok;
};
PuzzleArt buildPanel(const PanelSpec& plan);

// Arrow switches standing in a room, without a backdrop or OK button: each arrow turns a
// further quarter turn clockwise on a tap on the invisible area laid over it (drawn at
// opacity 0.01, so it still receives taps), and the arrows' positions are checked like a
// panel's fields. Position 1 is the arrow as built; an answer names where the arrow points:
// "up", "right", "down" or "left".
struct ArrowSwitch {
    std::string name;  // of the tap area: "1" ...
    engine::Color color;
    engine::Point arrow;  // centre of the arrow
    engine::Point area;   // centre of the tap area
    double width, height;
};
struct SwitchSpec {
    std::vector<engine::Point> arrow;  // the outline, pointing right
    double rotation;                   // as built, degrees clockwise
    std::vector<ArrowSwitch> switches;
};
// One visible group: the arrows, then the tap areas above them.
PuzzleArt buildSwitches(const SwitchSpec& plan);

}  // namespace room

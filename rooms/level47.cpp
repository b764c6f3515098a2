// The clock room: break the box with the hammer from the briefcase; the card and the
// painting tell the time to set on the clock, then a name of two digits.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level47art {
using namespace room;
const std::string dir = "assets/doors/door47/";

Inventory getBriefcase() {
    return inventory(item("hammer", dir, "hammer.png", 1), item("card", dir, "card.jpg", 1));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // The second file of the set, the painting, is a close-up and not a state, so the numbers in
    // the names run one ahead from here: "3-briefcase-open.jpg" is state 2 and
    // "7-card-removed.jpg" is state 6.
    return statePictures(dir, {"1-door47.jpg", "3-briefcase-open.jpg", "4-hammer-removed.jpg",
                               "5-Box-removed.jpg", "6-box-broken.jpg", "7-card-removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "8-door-open.jpg"); }

// The painting close-up, then the card close-up.
std::vector<std::unique_ptr<engine::Image>> getImageCardZoomIn() {
    // The plan names these by position, "paintingZoom" first and "cardZoom" second, so both lists
    // change together.
    std::vector<std::unique_ptr<engine::Image>> out;
    out.push_back(closeUp(dir + "2-painting.jpg", 280, 300, 350));
    out.push_back(closeUp(dir + "card.jpg", 320, 370));
    return out;
}

constexpr engine::Point clockCentre{160, 210};
// The square around the clock face of radius 60: 160 - 60 = 100 to 220 across, 210 - 60 = 150 to
// 270 down. If the centre or the radius changes, this has to change with it.
const HitRect clockSquare{100, 220, 150, 270};

std::unique_ptr<engine::Line> hand(double length, engine::Color color, double from = 0) {
    auto line =
        std::make_unique<engine::Line>(std::vector<engine::Point>{{0, from}, {0, from - length}});
    line->x = clockCentre.x;
    line->y = clockCentre.y;
    line->strokeWidth = 3;
    line->strokeColor = color;
    fieldPosition(*line) = 1;
    return line;
}

// Where a hand points at `value` (first + step per position, from position 1); nothing for
// a value the hand cannot show.
std::optional<int> clockPosition(const std::string& value, int first, int step) {
    for (int position = 1; position <= 12; ++position) {
        if (value == std::to_string(first + step * (position - 1))) return position;
    }
    return std::nullopt;
}

// One step of a hand: 30 degrees clockwise about the centre, its position wrapping at 12.
void step(engine::Line& h) {
    h.rotation += 30;
    fieldPosition(h) = fieldPosition(h) == 12 ? 1 : fieldPosition(h) + 1;
}

// The clock face: each tap moves the minute hand on; the hour hand moves on the tap after
// the minute hand has come round to 12.
PuzzleArt getClockPuzzle() {
    auto panel = std::make_unique<Panel>();
    panel->insert(engine::newImage("assets/screen.png", 280, 250, 160, 230));
    auto face = engine::newCircle(clockCentre.x, clockCentre.y, 60);
    face->fill = {0.95, 0.93, 0.85, 1};
    face->strokeColor = {0, 0, 0, 1};
    face->strokeWidth = 5;
    face->alpha = 0.5;
    engine::Circle* clockFace = panel->insert(std::move(face));
    const std::pair<const char*, engine::Point> numerals[] = {
        {"12", {160, 165}}, {"3", {210, 210}}, {"6", {160, 255}}, {"9", {110, 210}}};
    for (const auto& [text, at] : numerals) {
        auto numeral = engine::newText(text, at.x, at.y, 15, true);
        numeral->color = {0.15, 0.15, 0.15, 1};
        panel->insert(std::move(numeral));
    }
    engine::Line* hourHand = panel->insert(hand(20, {0, 1, 0, 1}));
    engine::Line* minuteHand = panel->insert(hand(31, {0.8, 0.2, 0.5, 1}, 1));
    // The plan's answers are the time set: minutes on the minute hand, the hour on the hour
    // hand; position 1 points at 12.
    panel->answerField(minuteHand, "minute hand",
                       [](const std::string& minutes) { return clockPosition(minutes, 0, 5); });
    panel->answerField(hourHand, "hour hand", [](const std::string& hour) {
        return clockPosition(hour == "12" ? "0" : hour, 0, 1);
    });
    Panel* p = panel.get();
    auto taps = std::make_shared<int>(0);  // minute steps since the hour hand last moved
    clockFace->onTap = [p, hourHand, minuteHand, taps](const engine::TapEvent& e) {
        if (clockSquare.contains(e.x, e.y)) {
            step(*minuteHand);
            if (++*taps > 12) {
                *taps = 1;
                step(*hourHand);
            }
        }
        p->check();
        return false;
    };
    auto ok = engine::newImage("assets/doors/ok.png", 40, 40, 160, 310);
    ok->isVisible = false;
    panel->setOkButton(ok.get());
    return {std::move(panel), std::move(ok)};
}

// Name: 07, in red.
PuzzleArt getPuzzle() {
    const engine::Color red{0.8, 0, 0.1, 1};
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 220,
                       .ok = {165, 260},
                       .parts = {Label{"Name:", 115, 200, 40, true, red},
                                 TextField{"text1", 205, 200, TextList::Digits0to9, red},
                                 TextField{"text2", 255, 200, TextList::Digits0to9, red}}});
}
}  // namespace level47art

namespace level47 {
using namespace room;

// 0 until the clock is solved, then 1: the spot opens the number panel instead.
const std::string stage = "stage";

// The stage is read at the moment of the touch, so one step in state 6 serves both panels. "clock"
// and "numbers" must match the panel names in the plan, and the cast is unchecked, so each name
// has to belong to a Panel.
Effect openPanelOfTheStage() {
    return [](StateRoom& r, const TouchEnd&) {
        static_cast<Panel&>(r.object(r.counter(stage) == 0 ? "clock" : "numbers")).open();
    };
}
// Runs when the clock is solved. The room stays in state 6; the stage is set so that a number
// panel closed unsolved can be opened again from the same spot.
Effect toNumberPanel() {
    return [](StateRoom& r, const TouchEnd&) {
        static_cast<Panel&>(r.object("numbers")).open();
        r.counter(stage) = 1;
    };
}

const HitRect paintingSpot{15, 85, 60, 135};
const Condition paintingHidden = hidden("paintingZoom");

// Every state looks at the painting first, and every touch on the room sounds.
Steps withThePainting(const Step& own) {
    // Order matters: the painting spot, then the room's own step, then the whole picture. While
    // the close-up is shown the middle row's condition fails, so a touch there falls through to
    // the last row and closes the painting instead of moving the room on.
    return {
        {own.state, paintingSpot, always, sound() + show("paintingZoom"), "look at the painting"},
        {own.state, own.rect, paintingHidden && own.when, own.effect, own.label},
        {own.state, wholePicture, always, sound() + hide("paintingZoom"), "close the painting"}};
}

Steps chain() {
    const Step own[] = {
        {1, {60, 160, 240, 310}, always, toStateWithSound(2), "open the briefcase"},
        {2, {70, 140, 250, 300}, always, pickUp(3, {"hammer"}), "take the hammer"},
        {3, {180, 250, 270, 335}, always, toStateWithSound(4), "take the box out"},
        {4, {200, 250, 270, 335}, selected("hammer"), use(5, "hammer"), "break the box"},
        {5, {200, 250, 270, 335}, always, pickUp(6, {"card"}), "take the card"},
        {6, {40, 85, 140, 190}, always, sound() + openPanelOfTheStage(), "open the panel"},
    };
    Steps steps;
    for (const Step& s : own) {
        for (Step& row : withThePainting(s)) steps.push_back(row);
    }
    return steps;
}
const Steps steps = chain();

const ItemReactions reactions = {closeUpWhileSelected("card", "cardZoom")};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(0), inCloseUp("paintingZoom"),
     "the painting's clock: the green hand on 12, the pink hand on 7"},
    {panelAnswer(1), inItemCloseUp("cardZoom"), "the card's Name: line reads 07"},
};

RoomPlan plan() {
    return {
        .hint =
            "The painting shows the time to set on the clock. The card you find tells you the "
            "number that follows \"Name:\".",
        .art = {level47art::getMainRoom, level47art::getDoorOpen, level47art::getBriefcase},
        .flags = {"level47puzzleCompleted", "level47puzzle1Completed"},
        .layers = {States,
                   pictures(level47art::getImageCardZoomIn, {{"paintingZoom"}, {"cardZoom"}}),
                   panelLayer(0), panelLayer(1), Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        .panels = {{.getPuzzle = level47art::getClockPuzzle,
                    .answers = {"35", "12"},  // twelve thirty-five
                    .flag = "level47puzzleCompleted",
                    .onSolved = toNumberPanel(),
                    .name = "clock",
                    .told = "12:35"},
                   {.getPuzzle = level47art::getPuzzle,
                    .answers = {"0", "7"},
                    .labels = {"set the first digit to 0", "set the second digit to 7"},
                    .flag = "level47puzzle1Completed",
                    .onSolved = hideState(6) + showDoor(),
                    .name = "numbers"}},
        .doorIsExitPicture = false,
        .clues = clues,
    };
}
}  // namespace level47

// The party room: the hammer from the drawer frees a banner with a party popper; the paper
// inside the popper gives the code. The door asks for feedback.

#include "rooms/framework/roomplan.h"

namespace level49art {
using namespace room;
const std::string dir = "assets/doors/door49/";

Inventory getBriefcase() {
    return inventory(item("hammer", dir, "hammer.png", 1), item("paper", dir, "paper.jpg", 1));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    // Files 2, 7, 8 and 9 of the set are close-ups, so the state numbers differ from the file
    // numbers: "3-drawer-open.jpg" is state 2 and "6-popper-removed.jpg" is state 5.
    return statePictures(dir, {"1-door49.jpg", "3-drawer-open.jpg", "4-hammer-removed.jpg",
                               "5-banner.jpg", "6-popper-removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "10-door-open.jpg"); }

// The close-ups, in their layer order: paper, cake, popper, burst, paper removed.
std::vector<std::unique_ptr<engine::Image>> getZoomIns() {
    std::vector<std::unique_ptr<engine::Image>> out;
    // The plan gives these pictures their names by position, so a file moved here must move in
    // that list too.
    for (const char* file : {"paper.jpg", "2-cake.jpg", "7-party-popper.jpg", "8-popper-burst.jpg",
                             "9-paper-removed.jpg"}) {
        out.push_back(closeUp(dir + file, 280, 300, 350));
    }
    return out;
}
}  // namespace level49art

namespace level49 {
using namespace room;

// The popper close-up on show, and how far the popper is opened.
const std::string popperStage = "popperStage";
// An index into popperZooms. popperStep sets it together with popperStage and to the same value,
// so the picture shown and the progress stay in line.
const std::string shownPopper = "shownPopper";
// The index is the stage: 0 the closed popper, 1 the burst one, 2 the one without its paper.
const std::string popperZooms[] = {"popperZoom", "burstZoom", "paperRemovedZoom"};

// The counter is read when the touch comes, not when the steps table is built. A popper closed at
// stage 1 and looked at again therefore shows the burst picture, not the closed one.
Effect showPopper() {
    return [](StateRoom& r, const TouchEnd& t) { show(popperZooms[r.counter(shownPopper)])(r, t); };
}
Effect hidePopper() {
    return [](StateRoom& r, const TouchEnd& t) { hide(popperZooms[r.counter(shownPopper)])(r, t); };
}
// Guards the cake step of state 4. The cake's rectangle overlaps the area touched on an open
// popper, so without this a touch there could bring up the cake over the popper. The room is const
// here, hence counterValue instead of counter.
Condition popperHidden() {
    return {[](const StateRoom& r) {
        return !r.object(popperZooms[r.counterValue(shownPopper)]).isVisible;
    }};
}
// The popper opens one stage further: the next close-up replaces the last.
Effect popperStep(int stage) {
    // The stage must be 1 or 2, as both stage - 1 and stage index the three close-ups.
    // popperStep(1) hides "popperZoom", shows "burstZoom" and sets both counters to 1. The steps
    // allow it only at the stage before, so none is skipped or repeated.
    return hide(popperZooms[stage - 1]) + show(popperZooms[stage]) +
           setCounter(shownPopper, stage) + setCounter(popperStage, stage);
}

const HitRect cake{150, 210, 200, 280};
// Put on the steps that move the room on. With the cake on show they fail, and a touch on their
// spots reaches the "anywhere" row at the end of the state, which closes the cake.
const Condition cakeHidden = hidden("cakeZoom");

// state, hit rectangle (x1, x2, y1, y2), condition, effect; every branch sounds first
const Steps steps = {
    {1, cake, always, sound() + show("cakeZoom"), "look at the cake"},
    {1, {20, 85, 180, 250}, cakeHidden, toStateWithSound(2), "open the drawer"},
    {1, anywhere, always, sound() + hide("cakeZoom"), "close the cake"},
    {2, cake, always, sound() + show("cakeZoom"), "look at the cake"},
    {2, {20, 70, 180, 250}, cakeHidden, pickUp(3, {"hammer"}), "take the hammer"},
    {2, anywhere, always, sound() + hide("cakeZoom"), "close the cake"},
    {3, cake, always, sound() + show("cakeZoom"), "look at the cake"},
    {3, {0, 85, 60, 150}, cakeHidden&& selected("hammer"), use(4, "hammer"), "free the banner"},
    {3, anywhere, always, sound() + hide("cakeZoom"), "close the cake"},
    {4, {60, 125, 170, 230}, cakeHidden, sound() + showPopper(), "look at the party popper"},
    {4,
     {50, 250, 50, 250},
     cakeHidden&& counterIs(popperStage, 0) && shown("popperZoom"),
     sound() + popperStep(1),
     "burst the popper"},
    {4,
     {100, 250, 50, 150},
     cakeHidden&& counterIs(popperStage, 1) && shown("burstZoom"),
     sound() + popperStep(2) + showItem("paper"),
     "take the paper"},
    {4,
     {50, 250, 50, 250},
     cakeHidden&& counterIs(popperStage, 2) && shown("paperRemovedZoom"),
     sound() + hide("paperRemovedZoom") + toState(5),
     "close the popper"},
    {4, cake, popperHidden(), sound() + show("cakeZoom"), "look at the cake"},
    {4, anywhere, always, sound() + hide("cakeZoom") + hidePopper(), "close the close-ups"},
    {5, cake, always, sound() + show("cakeZoom"), "look at the cake"},
    {5, {230, 290, 140, 190}, cakeHidden, keypad(), "open the keypad"},
    {5, anywhere, always, sound() + hide("cakeZoom"), "close the cake"},
};

// Works from the state 4 step that shows the paper item, before the keypad can be opened in state
// 5.
const ItemReactions reactions = {
    closeUpWhileSelected("paper", "paperZoom"),
};

// Asks for feedback, and goes on to the last room without waiting for the answer.
void askForFeedback(PlannedRoom& room) {
    engine::Engine::current().native().showAlert(
        "Feedback",
        "Send us your feedback. What you liked and what you will like to see in the next 50 "
        "levels?",
        {"Email", "No, Thanks"}, [](int button) {
            if (button != 1) return;
            writeToSupport("Quillhaven Nimbleroot 1 - Game Feedback");
        });
    room.object("paperZoom").isVisible = false;
    room.leaveToNextRoom();
}

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {padCodeAnswer(), inCloseUp("paperZoom"), "the popper's paper: a candle, x 3"},
    {padCodeAnswer(), inCloseUp("cakeZoom"), "the cake has five candles"},
};

RoomPlan plan() {
    return {
        .hint =
            "The hammer uncovers a party popper: open it step by step and read the paper inside. "
            "Take a look at the cake too.",
        .art = {level49art::getMainRoom, level49art::getDoorOpen, level49art::getBriefcase},
        .layers = {States,
                   pictures(level49art::getZoomIns, {{"paperZoom"},
                                                     {"cakeZoom"},
                                                     {"popperZoom"},
                                                     {"burstZoom"},
                                                     {"paperRemovedZoom"}}),
                   Keys, InventoryBar, Pad, Door},
        .steps = steps,
        .reactions = reactions,
        .padCode = "15",
        .padLabel = "type 15, the code on the paper",
        .door = askForFeedback,
        .clues = clues,
    };
}
}  // namespace level49

// The book room: open the closet, take three books, read their countries' letters.

#include "rooms/framework/panel.h"
#include "rooms/framework/roomplan.h"

namespace level7art {
using namespace room;
// The trailing slash matters, because file names are appended to this string directly.
const std::string dir = "assets/doors/door7/";
// The order is shared: getBriefcase takes the files by index for book1 to book3, and getBooks
// builds the close-ups in the same sequence.
const std::string bookFiles[] = {"book_UAE.jpg", "book_UK.jpg", "book_USA.jpg"};

Inventory getBriefcase() {
    return inventory(item("book1", dir, bookFiles[0], 1), item("book2", dir, bookFiles[1], 2),
                     item("book3", dir, bookFiles[2], 3));
}
std::vector<std::unique_ptr<engine::Image>> getMainRoom() {
    return statePictures(dir, {"1_door7.jpg", "2_closet_open.jpg", "3_book_removed.jpg"});
}
std::unique_ptr<engine::Image> getDoorOpen() { return doorPicture(dir + "4_door_open.jpg"); }

// The close-ups of book1, book2 and book3: 300 by 350 above the room, hidden.
std::vector<std::unique_ptr<engine::Image>> getBooks() {
    std::vector<std::unique_ptr<engine::Image>> books;
    for (const std::string& f : bookFiles) books.push_back(closeUp(dir + f, 300, 350));
    return books;
}

// Three letters: U, A, E.
PuzzleArt getPuzzle() {
    // The fields stand 55 apart, and text1 to text3 follow the order of the answers in plan(): U,
    // A, E.
    return buildPanel({.width = 320,
                       .height = 188,
                       .y = 240,
                       .ok = {160, 275},
                       .parts = {TextField{"text1", 110, 220, TextList::Letters},
                                 TextField{"text2", 165, 220, TextList::Letters},
                                 TextField{"text3", 220, 220, TextList::Letters}}});
}
}  // namespace level7art

namespace level7 {
using namespace room;

// Ends at x 230, left of the closet and the books, which start at x 250, so a touch never fits
// both this and another step's rectangle.
const HitRect panelSpot{100, 230, 70, 260};

// state, hit rectangle (x1, x2, y1, y2), condition, effect
const Steps steps = {
    {1, {250, 320, 75, 275}, always, toStateWithSound(2), "open the closet"},
    {1, panelSpot, always, openPanel(), "open the panel"},
    {2,
     {250, 310, 130, 220},
     always,
     pickUp(3, {"book1", "book2", "book3"}),
     "take the three books"},
    {2, panelSpot, always, openPanel(), "open the panel"},
    {3, panelSpot, always, openPanel(), "open the panel"},
};

// Must stay above reactions: building that table calls readBook, which walks this array, and a
// file's globals are initialised from top to bottom.
const std::string books[] = {"book1", "book2", "book3"};
// Turns "book1" into "book1CloseUp". The layers in plan() and the effects below both take their
// names from here, so they cannot drift apart.
std::string closeUpOf(const std::string& book) { return book + "CloseUp"; }

// A book shows its own close-up while selected, and only its own.
Effect readBook(const std::string& book) {
    // The old selection is dropped first, since a deselect at the end would undo selectItem. The
    // loop hides the book's own close-up too, so show has to follow it. Going from book1 to book2
    // hides all three, then shows book2CloseUp.
    Effect e = deselect();
    for (const std::string& other : books) e = e + hide(closeUpOf(other));
    return e + show(closeUpOf(book)) + selectItem(book);
}
Effect closeBook(const std::string& book) { return hide(closeUpOf(book)) + deselect(); }

const ItemReactions reactions = {
    {"book1", readBook("book1"), closeBook("book1")},
    {"book2", readBook("book2"), closeBook("book2")},
    {"book3", readBook("book3"), closeBook("book3")},
};

// answer, where the room shows it, what a player sees there
const Clues clues = {
    {panelAnswer(), inState(1, {116, 220, 86, 150}), "the flag on the screen"},
    {panelAnswer(), inItemCloseUp("book1CloseUp"), "the book with the same flag reads UAE"},
};

RoomPlan plan() {
    return {
        .hint =
            "The screen shows a flag over three empty letters. Open the closet and find the book "
            "with the same flag.",
        .art = {level7art::getMainRoom, level7art::getDoorOpen, level7art::getBriefcase},
        .flags = {"level07puzzle1Completed"},
        .layers = {States, panelLayer(),
                   closeUps(level7art::getBooks,
                            {closeUpOf("book1"), closeUpOf("book2"), closeUpOf("book3")}),
                   Keys, InventoryBar, Door},
        .steps = steps,
        .reactions = reactions,
        .panels = {{.getPuzzle = level7art::getPuzzle,
                    .answers = {"U", "A", "E"},
                    .labels = {"set the first letter to U", "set the second letter to A",
                               "set the third letter to E"},
                    .flag = "level07puzzle1Completed",
                    .onSolved = hideState(3) + showDoor()}},
        .spoken = {{"book1", "book with the UAE flag"},
                   {"book2", "book with the UK flag"},
                   {"book3", "book with the USA flag"}},  // as drawn
        .clues = clues,
    };
}
}  // namespace level7

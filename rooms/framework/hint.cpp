/*
 * Keeps a fixed table of hint texts, built once at program start, and hands them out by room
 * number. Position is the only link between a text and its room: the numbers after the entries are
 * comments, so a line added or removed in the middle shifts the hint of every later room. Too many
 * entries fail to compile, but too few do compile and leave empty texts at the end. A comma lost
 * between two entries does the same, since neighbouring literals join into one. forRoom checks the
 * number before it touches the table.
 */
#include "rooms/framework/hint.h"

#include <array>

namespace hint {
namespace {

// One entry per room, in room order. A hint points the way; it never gives the answer.
// clang-format off
const std::array<std::string, roomCount> hints = {
    "Count the bulbs that are lit, then tap the keypad on the left wall and type what you counted.",  // 1
    "Count every picture in the room, even the ones that are easy to miss. The keypad on the left takes the number.",  // 2
    "The lever that opens the door has broken off. Perhaps the cupboard keeps something to take its place.",  // 3
    "Take the brush and paint on the empty canvas. What appears is the word for the panel.",  // 4
    "The fish in the dry tank is holding something. Give it some water: an empty bottle and a tap will help.",  // 5
    "The letters on the blocks follow a pattern. Which letter would come next?",  // 6
    "The screen shows a flag over three empty letters. Open the closet and find the book with the same flag.",  // 7
    "The panel wants the number that is not white. Look closely at the board.",  // 8
    "The painting is covered in mud. Wash it and wipe it clean: the symbol underneath stands for the code.",  // 9
    "The fridge is too heavy to move on an empty stomach. Find something to cook.",  // 10
    "Take the paper from the floor and look at it closely. Its colours go into the panel, in the same order.",  // 11
    "Try the switch and watch the wheel above the door. Its colours belong in the triangle of the panel.",  // 12
    "Drag each flag to the continent its country lies in. Tap just above a crate to see the map of that side.",  // 13
    "Drag each flag to the side of the room whose poster shows its part of the world. One wrong drop and the room starts over.",  // 14
    "Sort the things by what they are made of: each bin takes its own material.",  // 15
    "Open the pages on both walls. Together they give the two digits for the panel.",  // 16
    "Look at the two pictures on the walls. The number they have in common opens the door.",  // 17
    "The lock is rusted. Oil it before you try the key.",  // 18
    "The numbers on the wall are prime numbers in order. Which prime comes next?",  // 19
    "The picture above the door hangs the wrong way up. Turn it, then copy its colours into the cross of cells.",  // 20
    "The wood carries the code, but you can only take it once the tank is filled. See what the lighter can do there.",  // 21
    "Take the mirror and hang it on the wall. What it shows gives the colours for the panel.",  // 22
    "Look at the photograph on the wall, then tap the tiles until the nine pieces put it back together.",  // 23
    "Each side of the room has a theme. Drag every falling picture to the side it belongs with.",  // 24
    "Sort the pictures by subject: science on one side, medicine on the other. The sides need not get two each.",  // 25
    "Every picture on the left has a modern partner on the right that does the same job. To connect two pictures, tap one on the left and then one on the right: a line joins them. A picture belongs to one line only, so a new connection replaces its old one. When all four lines are right, the door opens.",  // 26
    "The parrot wants a biscuit, but not one with cream. Open the pack and take the cream off first.",  // 27
    "Each picture on the left has a partner of the same kind on the right. Tap one on each side to join them with a line.",  // 28
    "Junk food goes to one side of the room, healthy food to the other.",  // 29
    "Three of the pictures belong together and one does not. Find the odd one out and give it a side of its own.",  // 30
    "Take the glasses and put them on. The room looks different through them.",  // 31
    "The code lies under the heavy machine. The tools in the bag can lift it.",  // 32
    "The key is broken in two. Open the glue with one of the key parts, then glue the two parts together.",  // 33
    "Give the motor its place and switch it on and off: watch how the water changes colour. The arrows on the panel follow that change.",  // 34
    "Tap the arrows by the door to turn them until each colour points its own way, then try the flag on the left.",  // 35
    "Move the ring and look at the small picture up close. Together they tell you which animal goes in each cell.",  // 36
    "The television would show the clue, if its wire were not broken. Mend it and switch it on.",  // 37
    "Tap the room again and again and note which light comes on each time. One full round of lights gives the code.",  // 38
    "Each block shows a number and its multiples. One number is missing: that is the code.",  // 39
    "Switch on the television first. Its spot then opens a riddle, and after that a column of colours to complete.",  // 40
    "The box above the cupboard is out of reach. Tie the two pieces of rope together and try again.",  // 41
    "Pair the numbers and months on the left with what they belong to on the right. Think of orbits, and of the seasons south of the equator.",  // 42
    "The lever flips with every touch but does not change the answer. Look around the room for the four letters.",  // 43
    "Something lies under the bed cover, and the cupboard hides a poster. The poster tells you the time to enter.",  // 44
    "The panel will not open until the basketball is in the net. The six letters spell the name of a country.",  // 45
    "Search the whole room: the bottle and the paper you find are clues. Together they complete the word that starts with H.",  // 46
    "The painting shows the time to set on the clock. The card you find tells you the number that follows \"Name:\".",  // 47
    "Hang up the rope to read the text, and find a use for the hammer hidden under the bed. Add the two numbers you find.",  // 48
    "The hammer uncovers a party popper: open it step by step and read the paper inside. Take a look at the cake too.",  // 49
    "Spray the cloth before you wipe the painting: it hides an equation. Turn the tissue box over to learn what its letters are worth.",  // 50
};
// clang-format on

}  // namespace

// Returns a reference into static storage, so nothing is copied and the text stays valid after the
// call, until the program's statics are destroyed. For example, room 7 passes the range check and
// reads index 6, the hint about the flag over three empty letters. A caller can tell that there is
// no hint by testing the result for empty. The table is filled during static initialisation, so a
// call from another source file's static initialiser could come before it is ready.
const std::string& forRoom(int room) {
    // The function returns a reference, so the answer for a number out of range needs an object
    // that outlives the call; a temporary string here would dangle. It is made on the first call
    // and shared by every later one.
    static const std::string none;
    // Both ends belong to the range: 1 and 50 pass, while 0, 51 and negative numbers get the empty
    // text. The test has to come before the subtraction, because room 0 would turn into -1 and
    // then, as size_t, into a huge index, which the array's operator[] does not check. The upper
    // bound is the same constant that sizes the array, so the two cannot drift apart.
    if (room < 1 || room > roomCount) return none;
    // Rooms count from 1 and the array from 0: room 1 reads index 0 and room 50 reads index 49.
    // After the range check the difference is never negative, so the cast keeps its value.
    return hints[static_cast<size_t>(room - 1)];
}

}  // namespace hint

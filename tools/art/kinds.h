#pragma once

// The drawing function of every element kind, by the file that holds it.

#include "tools/art/description.h"

namespace art {

class Painter;

namespace drawing {

// primitives.cpp: the plain shapes, text, shapes of a description's own, hotspots
void drawRect(Painter& p, const Element& e);
void drawEllipse(Painter& p, const Element& e);
void drawCircle(Painter& p, const Element& e);
void drawLine(Painter& p, const Element& e);
void drawPoly(Painter& p, const Element& e);
void drawWedge(Painter& p, const Element& e);
void drawArc(Painter& p, const Element& e);
void drawStar(Painter& p, const Element& e);
void drawText(Painter& p, const Element& e);
void drawUse(Painter& p, const Element& e);
void drawHotspot(Painter& p, const Element& e);

// roomshapes.cpp: the room itself: walls, door, windows, frames, furniture
void drawWalls(Painter& p, const Element& e);
void drawDoor(Painter& p, const Element& e);
void drawWindow(Painter& p, const Element& e);
void drawKeypad(Painter& p, const Element& e);
void drawTerminal(Painter& p, const Element& e);
void drawBulb(Painter& p, const Element& e);
void drawFrame(Painter& p, const Element& e);
void drawCupboard(Painter& p, const Element& e);
void drawTable(Painter& p, const Element& e);
void drawShelf(Painter& p, const Element& e);
void drawPlant(Painter& p, const Element& e);
void drawRug(Painter& p, const Element& e);

// devices.cpp: devices and furniture that puzzles use
void drawLeverBase(Painter& p, const Element& e);
void drawFridge(Painter& p, const Element& e);
void drawStove(Painter& p, const Element& e);
void drawFaucet(Painter& p, const Element& e);
void drawTank(Painter& p, const Element& e);
void drawEasel(Painter& p, const Element& e);
void drawSwitch(Painter& p, const Element& e);
void drawWheel(Painter& p, const Element& e);
void drawSign(Painter& p, const Element& e);
void drawBlock(Painter& p, const Element& e);
void drawChalkboard(Painter& p, const Element& e);
void drawBin(Painter& p, const Element& e);

// items.cpp: things to find, use and recognise
void drawLever(Painter& p, const Element& e);
void drawBurger(Painter& p, const Element& e);
void drawFish(Painter& p, const Element& e);
void drawKey(Painter& p, const Element& e);
void drawBottle(Painter& p, const Element& e);
void drawGlass(Painter& p, const Element& e);
void drawCloth(Painter& p, const Element& e);
void drawBrush(Painter& p, const Element& e);
void drawLion(Painter& p, const Element& e);
void drawBook(Painter& p, const Element& e);
void drawPaper(Painter& p, const Element& e);
void drawDoorknob(Painter& p, const Element& e);
void drawGun(Painter& p, const Element& e);
void drawSheet(Painter& p, const Element& e);
void drawMap(Painter& p, const Element& e);

// flags.cpp: flags
void drawFlag(Painter& p, const Element& e);

}  // namespace drawing
}  // namespace art

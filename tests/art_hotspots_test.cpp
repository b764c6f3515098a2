// Every drawn object sits where the player taps it, in all 50 rooms, read from the rooms
// themselves and the pictures the build drew:
// - for each row that takes or changes an object, most of the pixels that change between
//   the row's state picture and the picture it leads to lie inside the row's rectangle;
// - no object of a state picture is cut by the phone screen's edge, or touches it, where
//   the picture has room to keep it inside.
//
// Which rows count: a row counts when its effect, run in its own state, leaves another
// state picture on screen than its own. Rows that select an item, open a panel, the pad
// or a close-up change no state picture and do not count; neither do the rows on the
// open door (they leave the room), nor rows that change a picture by too few pixels to
// show (below `minChanged`). A row that leads to the open door counts like any other:
// the open door must be mostly where the row is.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/offscreen.h"
#include "play.h"
#include "rooms/framework/hotspots.h"
#include "rooms/framework/inventory.h"
#include "rooms/framework/stateroom.h"
#include "rooms/rooms.h"
#include "sdl_pixels.h"
#include "tools/art/description.h"
#include "tools/art/shapes.h"

namespace fs = std::filesystem;

namespace {

const fs::path assetRoot = NIMBLEROOT_ASSET_ROOT;
const fs::path roomDescriptions = NIMBLEROOT_ROOM_DESCRIPTIONS;
// Every room of the table.
const int lastRoom = static_cast<int>(rooms::table().size());

// Channels that differ by more than this count as a change (the pictures are JPEG).
constexpr int changeTolerance = 48;
// A patch of fewer changed pixels than this is a shade, not an object.
constexpr long minChanged = 40;

struct Area {
    double x1, x2, y1, y2;
};

// One patch of pixels that differ between two pictures of the same place, each pixel
// touching the next: how many there are and how many lie inside a rectangle.
struct Patch {
    long pixels = 0, inside = 0;
};

// The patches of change between two pictures that reach into the rectangle; `area` is
// where the pictures lie in content units. A patch that does not reach the rectangle is
// what the row changes elsewhere (the door a lever opens), not the object tapped.
std::vector<Patch> patchesAt(const SDL_Surface& a, const SDL_Surface& b, const Area& area,
                             const room::HitRect& rect) {
    if (a.w != b.w || a.h != b.h) return {};
    const int w = a.w, h = a.h;
    const double sx = (area.x2 - area.x1) / w, sy = (area.y2 - area.y1) / h;
    std::vector<char> changed(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            changed[static_cast<size_t>(y) * w + x] =
                !sdltest::pixel(a, x, y).near(sdltest::pixel(b, x, y), changeTolerance);
        }
    }
    std::vector<Patch> out;
    std::vector<int> todo;
    for (int start = 0; start < w * h; ++start) {
        if (!changed[start]) continue;
        Patch patch;
        changed[start] = 0;
        todo.push_back(start);
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % w, y = at / w;
            ++patch.pixels;
            if (rect.contains(area.x1 + (x + 0.5) * sx, area.y1 + (y + 0.5) * sy)) ++patch.inside;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const int next = ny * w + nx;
                    if (changed[next]) {
                        changed[next] = 0;
                        todo.push_back(next);
                    }
                }
            }
        }
        if (patch.inside > 0 && patch.pixels >= minChanged) out.push_back(patch);
    }
    return out;
}

sdltest::Surface pictureFile(const engine::Image& picture) {
    return sdltest::loadPng(assetRoot / picture.path);
}

Area areaOf(const engine::Image& picture) {
    const engine::Bounds b = picture.contentBounds();
    return {b.xMin, b.xMax, b.yMin, b.yMax};
}

std::string rectText(const room::HitRect& r) {
    std::ostringstream s;
    s << "(" << r.x1 << ", " << r.x2 << ", " << r.y1 << ", " << r.y2 << ")";
    return s.str();
}

// The state picture a row's effect leads to, run on the room in the row's state.
int targetOf(room::StateRoom& scene, const room::Step& row) {
    for (engine::Image* state : scene.states()) state->isVisible = false;
    if (scene.doorOpen()) scene.doorOpen()->isVisible = false;
    scene.statePicture(row.state)->isVisible = true;
    row.effect(scene,
               {row.state, (row.rect.x1 + row.rect.x2) / 2, (row.rect.y1 + row.rect.y2) / 2});
    return scene.currentState();
}

engine::Image* pictureOf(const room::StateRoom& scene, int state) {
    return state == room::doorOpenState ? scene.doorOpen() : scene.statePicture(state);
}

// Calls `visit(scene, row, i)` for each row of room n that acts in a state picture, each
// on the room entered afresh: effects change more than the pictures.
template <typename Visit>
void forEachRow(int n, const Visit& visit) {
    const size_t rowCount = [&] {
        play::Player player("art-hotspots");
        player.enterRoom(n);
        auto* scene = dynamic_cast<room::StateRoom*>(player.engine().scenes().current());
        return scene ? room::hotspotRows(*scene).size() : 0;
    }();
    for (size_t i = 0; i < rowCount; ++i) {
        play::Player player("art-hotspots");
        player.enterRoom(n);
        auto& scene = dynamic_cast<room::StateRoom&>(*player.engine().scenes().current());
        const room::Step& row = room::hotspotRows(scene)[i];
        if (row.state == room::doorOpenState || !row.effect) continue;
        visit(scene, row, i);
    }
}

// The faults of one room's rows, a line each.
std::string rowFaults(int n) {
    std::ostringstream faults;
    forEachRow(n, [&](room::StateRoom& scene, const room::Step& row, size_t i) {
        const int target = targetOf(scene, row);
        if (target == row.state) return;
        const engine::Image* from = pictureOf(scene, row.state);
        const engine::Image* to = pictureOf(scene, target);
        if (!from || !to) return;
        const auto a = pictureFile(*from), b = pictureFile(*to);
        if (!a || !b) {
            faults << "  cannot read " << from->path << " or " << to->path << "\n";
            return;
        }
        const std::vector<Patch> patches = patchesAt(*a, *b, areaOf(*from), row.rect);
        const std::string what = "  row " + std::to_string(i + 1) + " of state " +
                                 std::to_string(row.state) + " " + rectText(row.rect) +
                                 ", leading to " + fs::path(to->path).filename().string();
        long pixels = 0, inside = 0;
        for (const Patch& patch : patches) pixels += patch.pixels, inside += patch.inside;
        if (patches.empty()) {
            faults << what << ": nothing changes inside the rectangle\n";
        } else if (inside * 2 < pixels) {
            faults << what << ": " << inside << " of the " << pixels
                   << " changed pixels that reach the rectangle lie inside it\n";
        }
    });
    return faults.str();
}

// The box an element covers, in content units; false for elements that have none of
// their own (the walls, a text).
bool boxOf(const art::Element& e, Area& out) {
    const art::ShapeSpec* shape = art::findShape(e.kind);
    const auto& n = e.numbers;
    if (!shape) return false;
    switch (shape->geometry) {
        case art::Geometry::Box: {
            // Turned about its centre: the box around the turned box.
            const double turn = std::stod(e.option("rotate", "0")) * std::numbers::pi / 180;
            const double w = (n[1] - n[0]) / 2, h = (n[3] - n[2]) / 2;
            const double cx = (n[0] + n[1]) / 2, cy = (n[2] + n[3]) / 2;
            const double hw = std::abs(w * std::cos(turn)) + std::abs(h * std::sin(turn));
            const double hh = std::abs(w * std::sin(turn)) + std::abs(h * std::cos(turn));
            out = {cx - hw, cx + hw, cy - hh, cy + hh};
            // An open cupboard's doors swing out beyond its box: both sides by 0.22 of its
            // width with two doors, the left side by 0.35 with one.
            if (e.kind == "cupboard" && e.has("open")) {
                const bool one = e.option("doors", "2") == "1";
                out.x1 -= (n[1] - n[0]) * (one ? 0.35 : 0.22);
                if (!one) out.x2 += (n[1] - n[0]) * 0.22;
            }
            return true;
        }
        case art::Geometry::Circle:
            out = {n[0] - n[2], n[0] + n[2], n[1] - n[2], n[1] + n[2]};
            return true;
        case art::Geometry::Points: {
            out = {n[0], n[0], n[1], n[1]};
            for (size_t i = 0; i + 1 < n.size(); i += 2) {
                out = {std::min(out.x1, n[i]), std::max(out.x2, n[i]), std::min(out.y1, n[i + 1]),
                       std::max(out.y2, n[i + 1])};
            }
            return true;
        }
        case art::Geometry::Point:
        case art::Geometry::Whole:
            return false;
    }
    return false;
}

bool translucent(const art::Element& e) { return std::stod(e.option("alpha", "1")) < 1; }

// Light and shade, every part of it translucent, is no object: a glow may spread past the
// screen's edge. So is a line: cords and wires run on beyond it.
bool isObject(const art::Element& e, const art::Description& description) {
    if (e.kind == "hotspot" || e.kind == "line" || translucent(e)) return false;
    if (e.kind != "use") return true;
    for (const std::string& name : e.words) {
        const auto macro = description.macros.find(name);
        if (macro == description.macros.end()) continue;
        const auto& parts = macro->second.elements;
        return !std::all_of(parts.begin(), parts.end(), translucent);
    }
    return true;
}

// The objects of the room's state pictures that cross or touch the screen's left, right
// or top edge while they are small enough to stand inside it, a line each. The bottom is
// the picture's own edge: the bar stands there.
std::string edgeFaults(int n) {
    play::Player player("art-hotspots");
    player.enterRoom(n);
    auto* scene = dynamic_cast<room::RoomScene*>(player.engine().scenes().current());
    if (!scene) return "";
    std::vector<std::string> shown;
    for (const engine::Image* state : scene->states()) shown.push_back(state->path);
    if (scene->doorOpen()) shown.push_back(scene->doorOpen()->path);

    const art::Description description =
        art::loadDescription(roomDescriptions / ("door" + std::to_string(n) + ".txt"));
    std::set<std::string> faults;  // an element that several states keep is named once
    for (const art::Picture& picture : description.pictures) {
        if (std::find(shown.begin(), shown.end(), picture.path) == shown.end()) continue;
        const double bottom = picture.height - picture.originY;
        for (const art::Element& e : picture.elements) {
            Area b{};
            if (!isObject(e, description) || !boxOf(e, b)) continue;
            const bool fits = b.x2 - b.x1 < 320 && b.y2 - b.y1 < bottom;
            const bool onScreen = b.x2 > 0 && b.x1 < 320 && b.y2 > 0 && b.y1 < bottom;
            const bool atEdge = b.x1 <= 0 || b.x2 >= 320 || b.y1 <= 0;
            if (fits && onScreen && atEdge) {
                std::ostringstream fault;
                fault << "  " << fs::path(e.where.file).filename().string() << ":" << e.where.line
                      << ": " << e.kind << " (" << b.x1 << ", " << b.x2 << ", " << b.y1 << ", "
                      << b.y2 << ")\n";
                faults.insert(fault.str());
            }
        }
    }
    std::string all;
    for (const std::string& fault : faults) all += fault;
    return all;
}

class ArtHotspots : public ::testing::TestWithParam<int> {};

TEST_P(ArtHotspots, WhatARowChangesIsMostlyInsideItsRectangle) {
    ASSERT_TRUE(fs::is_directory(assetRoot / "assets")) << "no pictures drawn in " << assetRoot;
    const std::string faults = rowFaults(GetParam());
    EXPECT_TRUE(faults.empty()) << "room " << GetParam() << ":\n" << faults;
}

TEST_P(ArtHotspots, NoObjectIsCutByTheScreensEdge) {
    const std::string faults = edgeFaults(GetParam());
    EXPECT_TRUE(faults.empty()) << "room " << GetParam() << ":\n" << faults;
}

std::string roomName(const ::testing::TestParamInfo<int>& room) {
    return "room" + std::to_string(room.param);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ArtHotspots, ::testing::Range(1, lastRoom + 1), roomName);

}  // namespace

namespace {

struct Outline {
    double x1, x2, y1, y2;
    bool ready;  // drawn bright: the row's condition holds
};

// The outlines drawn for the room on screen: each rectangle and whether it is bright.
std::vector<Outline> outlinesNow(engine::Engine& engine) {
    std::vector<Outline> out;
    const auto group = room::hotspotOutlinesNow(engine);
    if (!group) return out;
    for (const auto& child : group->children()) {
        if (child->kind() != engine::Kind::Rect) continue;
        const auto& r = static_cast<const engine::Rect&>(*child);
        out.push_back({r.x - r.width / 2, r.x + r.width / 2, r.y - r.height / 2, r.y + r.height / 2,
                       r.strokeColor.a >= 1});
    }
    return out;
}

void tapItem(play::Player& player, const std::string& item) {
    auto& scene = dynamic_cast<room::StateRoom&>(*player.engine().scenes().current());
    const engine::Bounds b = scene.itemNamed(item).contentBounds();
    player.tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

struct OutlineCase {
    const char* what;
    int room;
    std::vector<double> taps;          // x, y, ... in the room
    std::vector<std::string> selects;  // items tapped in the bar after the taps
    std::vector<Outline> expected;
};

class ArtHotspotOutlines : public ::testing::TestWithParam<OutlineCase> {};

// The outlines follow the room: the rows of the state on screen, bright once the item a
// row waits for is selected.
TEST_P(ArtHotspotOutlines, AreTheRowsOfTheStateOnScreen) {
    const OutlineCase& c = GetParam();
    play::Player player("art-hotspot-outlines");
    player.enterRoom(c.room);
    for (size_t i = 0; i + 1 < c.taps.size(); i += 2) player.tap(c.taps[i], c.taps[i + 1]);
    for (const std::string& item : c.selects) tapItem(player, item);
    player.wait(1000);
    const std::vector<Outline> got = outlinesNow(player.engine());
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
        const Outline &g = got[i], &e = c.expected[i];
        EXPECT_EQ(std::vector<double>({g.x1, g.x2, g.y1, g.y2}),
                  std::vector<double>({e.x1, e.x2, e.y1, e.y2}))
            << c.what << ", outline " << i + 1;
        EXPECT_EQ(g.ready, e.ready) << c.what << ", outline " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ArtHotspotOutlines,
    ::testing::Values(
        OutlineCase{"room 5 at entry: the bottle", 5, {}, {}, {{50, 175, 270, 320, true}}},
        OutlineCase{"room 5, bottle taken: tap and tank wait for an item",
                    5,
                    {110, 300},
                    {},
                    {{30, 100, 150, 200, false}, {175, 300, 175, 280, false}}},
        OutlineCase{"room 5, bottle selected: the tap is ready",
                    5,
                    {110, 300},
                    {"bottle"},
                    {{30, 100, 150, 200, true}, {175, 300, 175, 280, false}}}));

TEST(ArtHotspotOutlines, NoneOutsideARoom) {
    play::Player player("art-hotspot-outlines");
    EXPECT_EQ(room::hotspotOutlinesNow(player.engine()), nullptr) << player.scene();
}

}  // namespace

namespace {

// How much of an item's picture the bar's brightening of the selected item turns white:
// of its drawn pixels that have colour (not already near white), the share whose every
// channel reaches white once multiplied by 2 to the selection's exposure.
double washedShare(const SDL_Surface& picture) {
    const double brighten = std::pow(2.0, room::selectedExposure);
    long coloured = 0, washed = 0;
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(picture.pixels) + y * picture.pitch;
        for (int x = 0; x < picture.w; ++x) {
            if ((reinterpret_cast<const uint32_t*>(row)[x] >> 24) < 128) continue;
            const sdltest::Rgb c = sdltest::pixel(picture, x, y);
            if (std::max({c.r, c.g, c.b}) >= 200) continue;
            ++coloured;
            if (std::min({c.r, c.g, c.b}) * brighten >= 250) ++washed;
        }
    }
    return coloured ? static_cast<double>(washed) / coloured : 0;
}

// How much of the band along an item's edge the bar's brightening turns a bright gold.
double goldenEdge(const SDL_Surface& picture) {
    const double brighten = std::pow(2.0, room::selectedExposure);
    const int band = std::max(2, picture.w / 16);
    long edge = 0, gold = 0;
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            const int d = std::min({x, y, picture.w - 1 - x, picture.h - 1 - y});
            if (d >= band) continue;
            ++edge;
            const sdltest::Rgb c = sdltest::pixel(picture, x, y);
            if (c.r * brighten >= 230 && c.g * brighten >= 160 && c.b * brighten <= 110) ++gold;
        }
    }
    return edge ? static_cast<double>(gold) / edge : 0;
}

class ArtSelectedItems : public ::testing::TestWithParam<int> {};

// A selected item stays recognisable: at most a third of its colour washes out to white.
// And it stands out from the rest: an icon that is only an item (its file is drawn at its
// size in the bar, not also a close-up) has a frame that the brightening lights gold.
TEST_P(ArtSelectedItems, KeepTheirColoursAndLightAFrame) {
    play::Player player("art-selected-items");
    player.enterRoom(GetParam());
    const auto* scene = dynamic_cast<room::StateRoom*>(player.engine().scenes().current());
    if (!scene) return;
    for (const engine::Image* item : scene->items()) {
        const auto picture = pictureFile(*item);
        ASSERT_TRUE(picture) << "cannot read " << item->path;
        EXPECT_LE(washedShare(*picture), 1.0 / 3) << item->path << " washes out when selected";
        // A close-up too: selecting it shows the close-up.
        if (picture->w != std::lround(item->width) || picture->h != std::lround(item->height))
            continue;
        EXPECT_GE(goldenEdge(*picture), 0.3) << item->path << " lights no frame when selected";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ArtSelectedItems, ::testing::Range(1, lastRoom + 1), roomName);

}  // namespace

namespace {

const art::Picture* pictureNamed(const art::Description& description, const std::string& file) {
    for (const art::Picture& p : description.pictures) {
        if (fs::path(p.path).filename() == file) return &p;
    }
    return nullptr;
}

art::Description roomDescription(int n) {
    return art::loadDescription(roomDescriptions / ("door" + std::to_string(n) + ".txt"));
}

double areaOf(const Area& a) { return std::max(0.0, a.x2 - a.x1) * std::max(0.0, a.y2 - a.y1); }

Area overlapOf(const Area& a, const Area& b) {
    return {std::max(a.x1, b.x1), std::min(a.x2, b.x2), std::max(a.y1, b.y1), std::min(a.y2, b.y2)};
}

struct FillCase {
    const char* what;
    int room;
    const char* picture;
    std::vector<std::string> ids;  // the elements that draw the thing, together
    room::HitRect rect;            // where the room's row takes the tap
};

class ArtDrawnWhereTapped : public ::testing::TestWithParam<FillCase> {};

// A thing fills the rectangle that takes its taps, and stays mostly inside it: a tap
// beside the drawing does not reach it, a tap on it does.
TEST_P(ArtDrawnWhereTapped, FillsItsRectangle) {
    const FillCase& c = GetParam();
    const art::Description description = roomDescription(c.room);
    const art::Picture* picture = pictureNamed(description, c.picture);
    ASSERT_NE(picture, nullptr) << c.what << ": no picture " << c.picture;
    bool found = false;
    Area drawn{};
    for (const art::Element& e : picture->elements) {
        Area b{};
        if (std::find(c.ids.begin(), c.ids.end(), e.id) == c.ids.end() || !boxOf(e, b)) continue;
        drawn = found ? Area{std::min(drawn.x1, b.x1), std::max(drawn.x2, b.x2),
                             std::min(drawn.y1, b.y1), std::max(drawn.y2, b.y2)}
                      : b;
        found = true;
    }
    ASSERT_TRUE(found) << c.what << ": none of its elements in " << c.picture;
    const Area rect{c.rect.x1, c.rect.x2, c.rect.y1, c.rect.y2};
    const double shared = areaOf(overlapOf(drawn, rect));
    EXPECT_GE(shared / areaOf(rect), 0.8)
        << c.what << " covers too little of " << rectText(c.rect) << ": drawn (" << drawn.x1 << ", "
        << drawn.x2 << ", " << drawn.y1 << ", " << drawn.y2 << ")";
    EXPECT_GE(shared / areaOf(drawn), 0.7)
        << c.what << " lies too much outside " << rectText(c.rect);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ArtDrawnWhereTapped,
                         ::testing::Values(FillCase{"room 10's stove",
                                                    10,
                                                    "3_burger_removed.jpg",
                                                    {"stove", "stoveback"},
                                                    {175, 250, 200, 275}},
                                           FillCase{"room 10's door",
                                                    10,
                                                    "7_refrigerator_moved.jpg",
                                                    {"door", "door2"},
                                                    {90, 240, 80, 230}}));

// The pixels that differ between two pictures of the same place.
std::vector<char> changedBetween(const SDL_Surface& a, const SDL_Surface& b) {
    std::vector<char> changed(static_cast<size_t>(a.w) * a.h, 0);
    if (a.w != b.w || a.h != b.h) return changed;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            changed[static_cast<size_t>(y) * a.w + x] =
                !sdltest::pixel(a, x, y).near(sdltest::pixel(b, x, y), changeTolerance);
        }
    }
    return changed;
}

struct StackCase {
    const char* what;
    int room;
    int top;    // the state whose row takes the object on top; the next state lacks it
    int under;  // the state whose row takes the object beneath it
    double margin;
};

class ArtStacks : public ::testing::TestWithParam<StackCase> {};

// Where two objects are taken one after the other in the same rectangle, the second shows
// only under the first, as one stack, until the first is gone: no part of it away from
// the top one invites a tap that takes the top one.
TEST_P(ArtStacks, TheLowerObjectShowsOnlyUnderTheTopOne) {
    const StackCase& c = GetParam();
    play::Player player("art-stacks");
    player.enterRoom(c.room);
    auto& scene = dynamic_cast<room::StateRoom&>(*player.engine().scenes().current());
    const engine::Image* withTop = scene.statePicture(c.top);
    const engine::Image* withoutTop = scene.statePicture(c.top + 1);
    const engine::Image* withoutUnder = scene.statePicture(c.under + 1);
    ASSERT_TRUE(withTop && withoutTop && withoutUnder) << c.what;
    const auto a = pictureFile(*withTop), b = pictureFile(*withoutTop),
               d = pictureFile(*withoutUnder);
    ASSERT_TRUE(a && b && d) << c.what;
    const Area area = areaOf(*withTop);
    const double sx = (area.x2 - area.x1) / a->w, sy = (area.y2 - area.y1) / a->h;
    const std::vector<char> top = changedBetween(*a, *b), under = changedBetween(*b, *d);
    Area topBox{1e9, -1e9, 1e9, -1e9};
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (!top[static_cast<size_t>(y) * a->w + x]) continue;
            const double cx = area.x1 + (x + 0.5) * sx, cy = area.y1 + (y + 0.5) * sy;
            topBox = {std::min(topBox.x1, cx), std::max(topBox.x2, cx), std::min(topBox.y1, cy),
                      std::max(topBox.y2, cy)};
        }
    }
    ASSERT_LT(topBox.x1, topBox.x2) << c.what << ": the top object changes nothing";
    long shown = 0, away = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const size_t at = static_cast<size_t>(y) * a->w + x;
            if (!under[at] || top[at]) continue;  // not the lower object, or hidden by the top
            ++shown;
            const double cx = area.x1 + (x + 0.5) * sx, cy = area.y1 + (y + 0.5) * sy;
            if (cx < topBox.x1 - c.margin || cx > topBox.x2 + c.margin ||
                cy < topBox.y1 - c.margin || cy > topBox.y2 + c.margin)
                ++away;
        }
    }
    EXPECT_GT(shown, 0) << c.what << ": the lower object does not show";
    EXPECT_LE(away * 20, shown) << c.what << ": " << away << " of its " << shown
                                << " pixels lie away from the top object";
}

INSTANTIATE_TEST_SUITE_P(Rooms, ArtStacks,
                         ::testing::Values(StackCase{"room 9: the glass on the cloth", 9, 1, 2,
                                                     12}));

// The box of a room picture that opening the door changes: each open door of the picture
// with its frame, the leaf swung in and the light on the floor.
std::vector<Area> doorAreas(const art::Picture& picture) {
    std::vector<Area> out;
    for (const art::Element& e : picture.elements) {
        if (e.kind != "door" || !e.has("open")) continue;
        const auto& n = e.numbers;
        const double w = n[1] - n[0], h = n[3] - n[2];
        out.push_back({n[0] - 6 - 0.35 * w, n[1] + 6 + 0.35 * w, n[2] - 6, n[3] + 0.22 * h + 2});
    }
    return out;
}

// The states the door opens from, each with the rectangle of its row: the rows that lead
// to the open door; none when a panel, the pad or the matching opens it.
std::vector<std::pair<int, room::HitRect>> doorRows(int n) {
    std::vector<std::pair<int, room::HitRect>> out;
    forEachRow(n, [&](room::StateRoom& scene, const room::Step& row, size_t) {
        if (targetOf(scene, row) == room::doorOpenState) out.emplace_back(row.state, row.rect);
    });
    return out;
}

// A matching picture where it comes to rest.
struct Shown {
    std::string path;
    Area box;
};

// The lines that can join the matching pictures, shown or not, as point pairs.
std::vector<std::array<double, 4>> matchingLines(const engine::Group& group) {
    std::vector<std::array<double, 4>> out;
    for (const auto& child : group.children()) {
        if (child->kind() == engine::Kind::Group) {
            const auto inner = matchingLines(static_cast<const engine::Group&>(*child));
            out.insert(out.end(), inner.begin(), inner.end());
        } else if (child->kind() == engine::Kind::Line) {
            const auto& l = static_cast<const engine::Line&>(*child);
            if (l.points.size() == 2)
                out.push_back({l.x + l.points[0].x, l.y + l.points[0].y, l.x + l.points[1].x,
                               l.y + l.points[1].y});
        }
    }
    return out;
}

double distanceToSegment(double x, double y, const std::array<double, 4>& s) {
    const double dx = s[2] - s[0], dy = s[3] - s[1];
    const double t =
        std::clamp(((x - s[0]) * dx + (y - s[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - s[0] - t * dx, y - s[1] - t * dy);
}

std::vector<Shown> matchingPictures(play::Player& player, int n) {
    std::vector<Shown> out;
    const room::RoomPlan plan = rooms::planOf(n);
    if (!plan.matching) return out;
    player.wait(2000);  // the pictures slide in
    const auto visit = [&](const auto& self, const engine::Group& group) -> void {
        for (const auto& child : group.children()) {
            if (child->kind() == engine::Kind::Group) {
                self(self, static_cast<const engine::Group&>(*child));
            } else if (child->kind() == engine::Kind::Image) {
                const auto& image = static_cast<const engine::Image&>(*child);
                for (const std::string& name : plan.matching->pictures) {
                    if (image.path != plan.matching->dir + name) continue;
                    const engine::Bounds b = image.contentBounds();
                    out.push_back({image.path, {b.xMin, b.xMax, b.yMin, b.yMax}});
                }
            }
        }
    };
    visit(visit, player.engine().stage());
    return out;
}

// How far the room picture draws the matching picture as it is: the mean difference of
// their channels over its box, 0 to 255.
double likeness(const SDL_Surface& room, const Area& area, const Shown& shown) {
    const auto picture = sdltest::loadPng(assetRoot / shown.path);
    if (!picture) return 255;
    const double sx = (area.x2 - area.x1) / room.w, sy = (area.y2 - area.y1) / room.h;
    double sum = 0;
    long count = 0;
    for (int y = 0; y < room.h; ++y) {
        for (int x = 0; x < room.w; ++x) {
            const double cx = area.x1 + (x + 0.5) * sx, cy = area.y1 + (y + 0.5) * sy;
            const Area& b = shown.box;
            if (cx <= b.x1 + 2 || cx >= b.x2 - 2 || cy <= b.y1 + 2 || cy >= b.y2 - 2) continue;
            const int px = static_cast<int>((cx - b.x1) / (b.x2 - b.x1) * picture->w);
            const int py = static_cast<int>((cy - b.y1) / (b.y2 - b.y1) * picture->h);
            const auto* line = static_cast<const uint8_t*>(picture->pixels) + py * picture->pitch;
            if ((reinterpret_cast<const uint32_t*>(line)[px] >> 24) < 128) continue;  // clear
            const sdltest::Rgb p = sdltest::pixel(*picture, px, py), r = sdltest::pixel(room, x, y);
            sum += (std::abs(p.r - r.r) + std::abs(p.g - r.g) + std::abs(p.b - r.b)) / 3.0;
            ++count;
        }
    }
    return count ? sum / count : 255;
}

class ArtOpenDoors : public ::testing::TestWithParam<int> {};

// The open door shows the room as its last state left it: away from the door (and from
// what the row that opens it moves), the open-door picture is the state picture the door
// opens from (one of them, where a panel opens it), and it draws the matching pictures
// as they stood.
TEST_P(ArtOpenDoors, ShowTheRoomAsItsLastStateLeftIt) {
    const int n = GetParam();
    std::vector<std::pair<int, room::HitRect>> from = doorRows(n);
    play::Player player("art-open-doors");
    player.enterRoom(n);
    auto* scene = dynamic_cast<room::RoomScene*>(player.engine().scenes().current());
    if (!scene || !scene->doorOpen() || scene->states().empty()) return;
    const engine::Image& open = *scene->doorOpen();
    const art::Description description = roomDescription(n);
    const art::Picture* drawn = pictureNamed(description, fs::path(open.path).filename());
    ASSERT_NE(drawn, nullptr) << open.path;
    const std::vector<Area> doors = doorAreas(*drawn);
    ASSERT_FALSE(doors.empty()) << open.path << " draws no open door";
    const auto b = pictureFile(open);
    ASSERT_TRUE(b) << open.path;
    const Area area = areaOf(open);
    const std::vector<Shown> pictures = matchingPictures(player, n);
    const auto lines = matchingLines(player.engine().stage());
    for (const Shown& shown : pictures) {
        EXPECT_LT(likeness(*b, area, shown), 40)
            << fs::path(open.path).filename().string() << " does not draw " << shown.path
            << " where it stood";
    }

    if (from.empty()) {
        for (size_t k = 1; k <= scene->states().size(); ++k)
            from.emplace_back(static_cast<int>(k), room::HitRect{0, 0, 0, 0});
    }
    std::string best;
    long fewest = -1;
    for (const auto& [state, rect] : from) {
        const engine::Image& last = *scene->states()[static_cast<size_t>(state - 1)];
        const auto a = pictureFile(last);
        ASSERT_TRUE(a) << last.path;
        const double sx = (area.x2 - area.x1) / a->w, sy = (area.y2 - area.y1) / a->h;
        std::vector<char> changed = changedBetween(*a, *b);
        // What the opening row moves: every patch of change that reaches its rectangle.
        std::vector<int> todo;
        for (int y = 0; y < a->h; ++y) {
            for (int x = 0; x < a->w; ++x) {
                const int at = y * a->w + x;
                if (changed[at] &&
                    rect.contains(area.x1 + (x + 0.5) * sx, area.y1 + (y + 0.5) * sy)) {
                    changed[at] = 0;
                    todo.push_back(at);
                }
            }
        }
        while (!todo.empty()) {
            const int at = todo.back(), x = at % a->w, y = at / a->w;
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= a->w || ny >= a->h) continue;
                    if (changed[ny * a->w + nx]) {
                        changed[ny * a->w + nx] = 0;
                        todo.push_back(ny * a->w + nx);
                    }
                }
            }
        }
        long away = 0;
        Area where{1e9, -1e9, 1e9, -1e9};
        const auto inside = [](const Area& d, double x, double y) {
            return x >= d.x1 && x <= d.x2 && y >= d.y1 && y <= d.y2;
        };
        for (int y = 0; y < a->h; ++y) {
            for (int x = 0; x < a->w; ++x) {
                if (!changed[static_cast<size_t>(y) * a->w + x]) continue;
                const double cx = area.x1 + (x + 0.5) * sx, cy = area.y1 + (y + 0.5) * sy;
                if (std::any_of(lines.begin(), lines.end(),
                                [&](const auto& l) { return distanceToSegment(cx, cy, l) < 3; }))
                    continue;
                if (std::any_of(doors.begin(), doors.end(),
                                [&](const Area& d) { return inside(d, cx, cy); }))
                    continue;
                if (std::any_of(pictures.begin(), pictures.end(), [&](const Shown& p) {
                        return inside({p.box.x1 - 2, p.box.x2 + 2, p.box.y1 - 2, p.box.y2 + 2}, cx,
                                      cy);
                    }))
                    continue;
                ++away;
                where = {std::min(where.x1, cx), std::max(where.x2, cx), std::min(where.y1, cy),
                         std::max(where.y2, cy)};
            }
        }
        if (fewest < 0 || away < fewest) {
            fewest = away;
            std::ostringstream s;
            s << fs::path(last.path).filename().string() << " in " << away << " pixels, within ("
              << where.x1 << ", " << where.x2 << ", " << where.y1 << ", " << where.y2 << ")";
            best = s.str();
        }
    }
    EXPECT_LT(fewest, minChanged) << fs::path(open.path).filename().string()
                                  << " differs away from the door from every state it opens "
                                     "from; least from "
                                  << best;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ArtOpenDoors, ::testing::Range(1, lastRoom + 1), roomName);

}  // namespace

namespace {

// Room 28's matching lines are 2 units wide across their direction on the screen, on a
// diagonal as much as level: what a pixel column crossing the line from the gown to the
// tie loses to it, times the line's slant, is its width.
TEST(ArtMatchingLines, HaveTheirWidthOnADiagonal) {
    std::string error;
    const auto offscreen = engine::sdl::Offscreen::create(error);
    ASSERT_TRUE(offscreen) << error;
    play::Player player("art-matching-lines");
    player.enterRoom(28);
    player.wait(2000);  // the pictures slide in
    const auto shot = [&] { return sdltest::argb(offscreen->draw(player.engine().stage())); };
    const auto before = shot();
    player.tap(50, 80);    // the gown, left row 1
    player.tap(245, 320);  // the tie, right row 4: the line from (85, 80) to (220, 320)
    const auto after = shot();
    ASSERT_TRUE(before && after);
    const double dx = 220 - 85, dy = 320 - 80;
    const int x = 100;  // on the wall between the board and the door
    // The line's own shade is where it covers a pixel whole: the darkest.
    double core = 255;
    for (int y = 80; y < 140; ++y) core = std::min<double>(core, sdltest::pixel(*after, x, y).r);
    double covered = 0;
    for (int y = 80; y < 140; ++y) {
        const double wall = sdltest::pixel(*before, x, y).r, now = sdltest::pixel(*after, x, y).r;
        if (wall > core) covered += std::max(0.0, wall - now) / (wall - core);
    }
    EXPECT_NEAR(covered * dx / std::hypot(dx, dy), 2, 0.3);
}

}  // namespace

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
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The faults of one room's rows, a line each.
std::string rowFaults(int n) {
    std::ostringstream faults;
    const size_t rowCount = [&] {
        play::Player player("art-hotspots");
        player.enterRoom(n);
        auto* scene = dynamic_cast<room::StateRoom*>(player.engine().scenes().current());
        return scene ? room::hotspotRows(*scene).size() : 0;
    }();
    for (size_t i = 0; i < rowCount; ++i) {
        // A fresh room for each row: effects change more than the pictures.
        play::Player player("art-hotspots");
        player.enterRoom(n);
        auto& scene = dynamic_cast<room::StateRoom&>(*player.engine().scenes().current());
        const room::Step& row = room::hotspotRows(scene)[i];
        if (row.state == room::doorOpenState || !row.effect) continue;
        const int target = targetOf(scene, row);
        if (target == row.state) continue;
        const engine::Image* from = pictureOf(scene, row.state);
        const engine::Image* to = pictureOf(scene, target);
        if (!from || !to) continue;
        const auto a = pictureFile(*from), b = pictureFile(*to);
        if (!a || !b) {
            faults << "  cannot read " << from->path << " or " << to->path << "\n";
            continue;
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
    }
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

class ArtSelectedItems : public ::testing::TestWithParam<int> {};

// A selected item stays recognisable: at most a third of its colour washes out to white.
TEST_P(ArtSelectedItems, KeepTheirColours) {
    play::Player player("art-selected-items");
    player.enterRoom(GetParam());
    const auto* scene = dynamic_cast<room::StateRoom*>(player.engine().scenes().current());
    if (!scene) return;
    for (const engine::Image* item : scene->items()) {
        const auto picture = pictureFile(*item);
        ASSERT_TRUE(picture) << "cannot read " << item->path;
        EXPECT_LE(washedShare(*picture), 1.0 / 3) << item->path << " washes out when selected";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, ArtSelectedItems, ::testing::Range(1, lastRoom + 1), roomName);

}  // namespace

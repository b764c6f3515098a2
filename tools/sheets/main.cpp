// nimbleroot-sheets: one contact sheet per room, drawn by the renderer of the driver's
// screenshots. The first row shows each state picture and the open door on its own, with
// the keys and the bar, and the rectangles of its rows outlined (bright where the row
// acts at entry, faint where it waits for a condition); the rows below follow the room's
// discovery path and show what the state pictures cannot: close-ups, panels, the
// number pad, the sorted and matched pictures, and the room as it stands when the door
// opens.
//
//   nimbleroot-sheets OUTDIR [ROOM...]

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/surface.h"
#include "engine/sdl/window.h"
#include "rooms/framework/hotspots.h"
#include "rooms/framework/roomscene.h"
#include "rooms/rooms.h"
#include "tools/solver/roomplay.h"
#include "tools/solver/search.h"

namespace {

// The rooms of the game's table, 1 to its last.
const int lastRoom = static_cast<int>(rooms::table().size());
constexpr int shotWidth = 320, shotHeight = 480;
constexpr int captionHeight = 22, titleHeight = 30, gap = 8;

const std::string usage =
    "usage: nimbleroot-sheets OUTDIR [ROOM...]\n"
    "  writes OUTDIR/roomNN.png for each room named, all " +
    std::to_string(lastRoom) + " when none is\n";

using engine::sdl::copyOf;
using engine::sdl::samePixels;
using engine::sdl::Surface;

struct Shot {
    Surface picture;
    std::string caption;
};

// Lines of text on black, drawn by the same renderer as the shots.
class Captions {
  public:
    explicit Captions(std::unique_ptr<engine::sdl::Offscreen> offscreen)
        : offscreen_(std::move(offscreen)) {}
    // A strip of the given height, the text centred on it.
    Surface strip(const std::string& text, int height, double size) {
        engine::Group root;
        auto line = engine::newText(text, shotWidth / 2.0, height / 2.0, size);
        line->color = {0.9, 0.9, 0.9, 1};
        root.insert(std::move(line));
        const SDL_Surface& drawn = offscreen_->draw(root);
        Surface out(SDL_CreateRGBSurfaceWithFormat(0, shotWidth, height, 32, drawn.format->format));
        SDL_Rect area{0, 0, shotWidth, height};
        SDL_BlitSurface(const_cast<SDL_Surface*>(&drawn), &area, out.get(), nullptr);
        return out;
    }

  private:
    std::unique_ptr<engine::sdl::Offscreen> offscreen_;
};

void collectImages(const engine::DisplayObject& object, std::set<std::string>& out) {
    if (object.kind() == engine::Kind::Image) {
        out.insert(static_cast<const engine::Image&>(object).path);
    } else if (object.kind() == engine::Kind::Group) {
        for (const auto& child : static_cast<const engine::Group&>(object).children()) {
            collectImages(*child, out);
        }
    }
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename(); }

// What a caption calls one of the room's layers: its name, or its picture's file.
std::string describe(const engine::DisplayObject& layer) {
    if (!layer.name.empty()) return layer.name;
    std::set<std::string> files;
    collectImages(layer, files);
    if (files.empty()) return layer.kind() == engine::Kind::Group ? "group" : "shape";
    return fileName(*files.begin()) + (files.size() > 1 ? " and more" : "");
}

// The room's layers: what build() inserted into the view, bottom to top.
std::vector<engine::DisplayObject*> layers(room::RoomScene& scene) {
    std::vector<engine::DisplayObject*> out;
    for (const auto& child : scene.view().children()) out.push_back(child.get());
    return out;
}

// Each state picture, then the open door, shown alone over what the room shows at entry,
// with the outlines of the rows that its taps are tested against.
std::vector<Shot> statePictures(room::RoomScene& scene, engine::sdl::Offscreen& offscreen,
                                engine::Engine& engine) {
    const auto* rows = dynamic_cast<const room::StateRoom*>(&scene);
    std::vector<engine::Image*> pictures = scene.states();
    if (scene.doorOpen()) pictures.push_back(scene.doorOpen());
    std::vector<bool> shown;
    for (engine::Image* p : pictures) shown.push_back(p->isVisible);
    std::vector<Shot> shots;
    for (size_t i = 0; i < pictures.size(); ++i) {
        for (engine::Image* p : pictures) p->isVisible = p == pictures[i];
        const bool door = pictures[i] == scene.doorOpen();
        const std::string what = door ? "open door" : "state " + std::to_string(i + 1);
        engine::DisplayObject* outlines =
            rows ? engine.stage().insert(room::hotspotOutlines(
                       *rows, door ? room::doorOpenState : static_cast<int>(i) + 1))
                 : nullptr;
        shots.push_back(
            {copyOf(offscreen.draw(engine.stage())), what + ": " + fileName(pictures[i]->path)});
        if (outlines) outlines->removeSelf();
    }
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->isVisible = shown[i];
    return shots;
}

bool isStatePicture(room::RoomScene& scene, const engine::DisplayObject* layer) {
    const auto& states = scene.states();
    return layer == scene.doorOpen() ||
           std::find(states.begin(), states.end(), layer) != states.end();
}

// The layers with something on screen, bottom to top, besides the state pictures, and
// whether an alert is up: what the player sees at a glance beyond the room itself. A pad
// that slides in counts once it is in view.
std::vector<const void*> glance(room::RoomScene& scene, engine::Engine& engine) {
    std::set<const engine::DisplayObject*> seen;
    for (const engine::DrawItem& item : engine::buildDrawList(engine.stage())) {
        if (!engine::onScreen(item)) continue;
        const engine::DisplayObject* o = item.object;
        while (o && o->parent() != &scene.view()) o = o->parent();
        if (o) seen.insert(o);
    }
    std::vector<const void*> out;
    for (engine::DisplayObject* layer : layers(scene)) {
        if (seen.contains(layer) && !isStatePicture(scene, layer)) out.push_back(layer);
    }
    if (engine.native().alertOpen()) out.push_back(&engine);
    return out;
}

// The room's items as the bar shows them, each larger and named, on one shot; none when
// the room has no items.
std::vector<Shot> items(room::RoomScene& scene, engine::sdl::Offscreen& offscreen) {
    if (!scene.inventoryGroup()) return {};
    std::vector<const engine::Image*> found;
    for (const auto& child : scene.inventoryGroup()->children()) {
        if (child->kind() == engine::Kind::Image) {
            found.push_back(static_cast<const engine::Image*>(child.get()));
        }
    }
    if (found.empty()) return {};
    engine::Group root;
    constexpr int across = 3;
    constexpr double size = 80, pitchX = 105, pitchY = 120;
    for (size_t i = 0; i < found.size(); ++i) {
        const double x = 55 + static_cast<double>(i % across) * pitchX;
        const double y = 70 + static_cast<double>(i / across) * pitchY;
        root.insert(engine::newImage(found[i]->path, size, size, x, y));
        auto label = engine::newText(found[i]->name, x, y + size / 2 + 12, 11);
        label->color = {0.9, 0.9, 0.9, 1};
        root.insert(std::move(label));
    }
    std::vector<Shot> shots;
    shots.push_back({copyOf(offscreen.draw(root)),
                     "items: " + std::to_string(found.size()) + " in the bar's pictures"});
    return shots;
}

// Each layer hidden at entry that is not a state picture (the close-ups, panels, the
// pictures and marks a room shows later), shown alone over the room as it is entered.
std::vector<Shot> hiddenLayers(room::RoomScene& scene, engine::sdl::Offscreen& offscreen,
                               engine::Engine& engine) {
    std::vector<Shot> shots;
    for (engine::DisplayObject* layer : layers(scene)) {
        if (layer->isVisible || isStatePicture(scene, layer)) continue;
        if (layer->kind() == engine::Kind::Line) continue;  // a matching room's every link
        layer->isVisible = true;
        shots.push_back({copyOf(offscreen.draw(engine.stage())), "hidden: " + describe(*layer)});
        layer->isVisible = false;
    }
    return shots;
}

// The solution played input by input. A stretch of inputs that leaves the same layers
// shown (letters set on a panel, digits typed, tiles turned, objects dragged) is shown by
// its last frame, when one of those layers was not shown at entry;
// the frame before the last tap on the door is shown too, unless a shot above has it.
std::vector<Shot> playedFrames(solver::RoomPlay& play, const solver::RoomReport& report,
                               engine::sdl::Offscreen& offscreen,
                               const std::vector<Shot>& shownAlready) {
    auto* scene = dynamic_cast<room::RoomScene*>(play.roomScene());
    if (!scene) return {};
    const std::vector<const void*> atEntry = glance(*scene, play.engine());
    const auto beyondEntry = [&](const std::vector<const void*>& now) {
        return std::any_of(now.begin(), now.end(), [&](const void* layer) {
            return std::find(atEntry.begin(), atEntry.end(), layer) == atEntry.end();
        });
    };

    const std::vector<std::string>& commands = report.solution;
    int inputs = 0;
    for (const std::string& c : commands) inputs += solver::isWait(c) ? 0 : 1;

    std::vector<Shot> shots;
    std::vector<const void*> last = atEntry;
    Shot pending;
    bool pendingShows = false;
    const auto flush = [&](bool always) {
        if (!pending.picture || !(pendingShows || always)) return;
        for (const std::vector<Shot>* list :
             std::initializer_list<const std::vector<Shot>*>{&shots, &shownAlready}) {
            for (const Shot& s : *list) {
                if (samePixels(*s.picture, *pending.picture)) return;
            }
        }
        shots.push_back(std::move(pending));
        pending = {};
    };
    int input = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (i + 1 == commands.size()) flush(true);
        play.run(commands[i]);
        if (!solver::isWait(commands[i])) ++input;
        if (play.where() != solver::Where::InRoom) break;
        const std::vector<const void*> now = glance(*scene, play.engine());
        if (now != last) {
            flush(false);
            last = now;
        }
        pending.picture = copyOf(offscreen.draw(play.engine().stage()));
        pending.caption =
            "input " + std::to_string(input) + " of " + std::to_string(inputs) + ": " + commands[i];
        pendingShows = beyondEntry(now);
    }
    return shots;
}

// The sheet: a title, then each part of the shots from a row of its own, wrapped at the
// width of the widest first row.
Surface compose(const std::string& title, const std::vector<std::vector<Shot>>& parts,
                Captions& captions) {
    int columns = 1;
    for (const auto& part : parts) columns = std::max(columns, static_cast<int>(part.size()));
    columns = std::min(columns, std::max(6, static_cast<int>(parts.front().size())));
    int rows = 0;
    for (const auto& part : parts) rows += (static_cast<int>(part.size()) + columns - 1) / columns;
    const int cellW = shotWidth + gap, cellH = shotHeight + captionHeight + gap;
    const int width = gap + columns * cellW;
    const int height = titleHeight + gap + rows * cellH;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) return nullptr;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 44));

    const auto put = [&](SDL_Surface* s, int x, int y) {
        SDL_Rect at{x, y, s->w, s->h};
        SDL_BlitSurface(s, nullptr, sheet.get(), &at);
    };
    Surface heading = captions.strip(title, titleHeight, 16);
    put(heading.get(), gap, 0);
    int row = 0;
    for (const auto& part : parts) {
        for (size_t i = 0; i < part.size(); ++i) {
            const int x = gap + static_cast<int>(i) % columns * cellW;
            const int y = titleHeight + gap + (row + static_cast<int>(i) / columns) * cellH;
            put(part[i].picture.get(), x, y);
            Surface caption = captions.strip(part[i].caption, captionHeight, 11);
            put(caption.get(), x, y + shotHeight);
        }
        row += (static_cast<int>(part.size()) + columns - 1) / columns;
    }
    return sheet;
}

bool roomNumber(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && at == end && out >= 1 && out <= lastRoom;
}

std::string sheetName(int room) {
    char name[32];
    std::snprintf(name, sizeof name, "room%02d.png", room);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        std::cerr << usage;
        return argc < 2 ? 2 : 0;
    }
    const std::filesystem::path outDir = argv[1];
    std::vector<int> rooms;
    for (int i = 2; i < argc; ++i) {
        int n = 0;
        if (!roomNumber(argv[i], n)) {
            std::cerr << "nimbleroot-sheets: \"" << argv[i] << "\" is not a room number (1 to "
                      << lastRoom << ")\n"
                      << usage;
            return 2;
        }
        rooms.push_back(n);
    }
    if (rooms.empty()) {
        for (int n = 1; n <= lastRoom; ++n) rooms.push_back(n);
    }
    std::error_code made;
    std::filesystem::create_directories(outDir, made);
    if (made || !std::filesystem::is_directory(outDir)) {
        std::cerr << "nimbleroot-sheets: cannot make " << outDir.string() << "\n";
        return 2;
    }
    for (const std::string& line : engine::sdl::useSystemFont()) {
        std::cerr << "nimbleroot-sheets: " << line << "\n";
    }
    std::string error;
    auto shots = engine::sdl::Offscreen::create(error);
    auto text = shots ? engine::sdl::Offscreen::create(error) : nullptr;
    if (!shots || !text) {
        std::cerr << "nimbleroot-sheets: " << error << "\n";
        return 2;
    }
    Captions captions(std::move(text));

    int status = 0;
    try {
        for (int n : rooms) {
            const solver::RoomReport report = solver::solveRoom(n, {});
            solver::RoomPlay play(n, {});
            auto* scene = dynamic_cast<room::RoomScene*>(play.roomScene());
            if (!scene) {
                std::cerr << "nimbleroot-sheets: room " << n << " is not a room scene\n";
                status = 1;
                continue;
            }
            std::vector<std::vector<Shot>> parts;
            parts.push_back(statePictures(*scene, *shots, play.engine()));
            parts.push_back(hiddenLayers(*scene, *shots, play.engine()));
            for (Shot& shot : items(*scene, *shots))
                parts.back().insert(parts.back().begin(), std::move(shot));
            if (report.solved) parts.push_back(playedFrames(play, report, *shots, parts[0]));
            const std::string title =
                "Room " + std::to_string(n) +
                (report.solved ? ", solved in " + std::to_string(report.inputs) + " inputs"
                               : ", not solved");
            Surface sheet = compose(title, parts, captions);
            const std::filesystem::path file = outDir / sheetName(n);
            if (!sheet || IMG_SavePNG(sheet.get(), file.c_str()) != 0) {
                std::cerr << "nimbleroot-sheets: cannot write " << file.string() << ": "
                          << SDL_GetError() << "\n";
                return 2;
            }
            std::cout << file.string() << ": " << parts[0].size() << " state pictures, "
                      << parts[1].size() << " items and hidden layers, "
                      << (parts.size() > 2 ? parts[2].size() : 0) << " frames played"
                      << (report.solved ? "" : " (the room is not solved)") << std::endl;
            if (!report.solved) status = 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "nimbleroot-sheets: " << e.what() << "\n";
        return 2;
    }
    return status;
}

// nimbleroot-guide: the walkthrough guide, written from every room's discovery path (the
// shortest solution on which each answer's clue is seen before it is entered). Each room
// is solved as the solver proves it, then played step by step; each step is told by the
// labels and clues of the room's plan, and shown by the room before it with the place to
// touch ringed, drawn by the renderer of the driver's screenshots.
//
//   nimbleroot-guide OUTDIR
//
// Exits 1 when a room's solution no longer plays, 2 when the guide cannot be written.

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/sdl/jpegbytes.h"
#include "engine/sdl/offscreen.h"
#include "engine/sdl/surface.h"
#include "engine/sdl/window.h"
#include "rooms/framework/hotspots.h"
#include "rooms/framework/roomplan.h"
#include "rooms/rooms.h"
#include "tools/guide/site.h"
#include "tools/guide/steps.h"
#include "tools/solver/clues.h"
#include "tools/solver/roomplay.h"
#include "tools/solver/search.h"

namespace {

using engine::sdl::Surface;

// Pictures are drawn at twice the size a page shows them, sharp on a phone's screen.
constexpr int frameWidth = 160, frameHeight = 240;
constexpr int thumbWidth = 80, thumbHeight = 120;
constexpr double drawScale = 2.0 * frameWidth / 320;
constexpr int jpegQuality = 46;

class PictureWriter {
  public:
    explicit PictureWriter(std::filesystem::path siteDir) : dir_(std::move(siteDir)) {
        std::filesystem::create_directories(dir_ / "pictures");
    }
    // Writes the frame at twice the size shown (width by height) as pictures/NAME.jpg.
    guide::Picture write(const SDL_Surface& frame, const std::string& name, int width, int height,
                         const std::string& alt) {
        const int w = 2 * width, h = 2 * height;
        Surface small;
        const SDL_Surface* out = &frame;
        if (frame.w != w || frame.h != h) {
            small.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, frame.format->format));
            if (!small)
                throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
            SDL_Rect to{0, 0, w, h};
            SDL_BlitScaled(const_cast<SDL_Surface*>(&frame), nullptr, small.get(), &to);
            out = small.get();
        }
        const std::string file = "pictures/" + name + ".jpg";
        const std::filesystem::path path = dir_ / file;
        std::string jpeg;
        if (!engine::sdl::encodeJpeg(*out, jpegQuality, jpeg)) {
            throw std::runtime_error("cannot make " + path.string() + ": " + jpeg);
        }
        if (!engine::files::writeFile(path.string(), jpeg)) {
            throw std::runtime_error("cannot write " + path.string() + ": " +
                                     engine::files::errorText(errno));
        }
        return {file, alt, width, height};
    }

  private:
    std::filesystem::path dir_;
};

std::string roomName(int room) {
    char name[16];
    std::snprintf(name, sizeof name, "room%02d", room);
    return name;
}

// The room as it stands, with the places given ringed.
Surface drawRinged(solver::RoomPlay& play, engine::sdl::Offscreen& offscreen,
                   const std::vector<room::HitRect>& places) {
    engine::DisplayObject* marks =
        places.empty() ? nullptr : play.engine().stage().insert(room::placeMarks(places));
    Surface frame = engine::sdl::copyOf(offscreen.draw(play.engine().stage()));
    if (marks) marks->removeSelf();
    return frame;
}

// "Where to look": each clue as it first comes on screen, ringed where it lies.
class Clues {
  public:
    Clues(PictureWriter& pictures, std::string base)
        : pictures_(pictures), base_(std::move(base)) {}

    void look(solver::RoomPlay& play, engine::sdl::Offscreen& offscreen,
              std::vector<guide::Picture>& out) {
        const auto* r = dynamic_cast<const room::PlannedRoom*>(play.roomScene());
        if (!r) return;
        const solver::ClueSet now = solver::cluesOnScreen(*r);
        const room::Clues& clues = r->plan().clues;
        for (size_t i = 0; i < clues.size(); ++i) {
            if (!(now & (solver::ClueSet{1} << i)) || told_.count(clues[i].label)) continue;
            told_.insert(clues[i].label);
            std::vector<room::HitRect> places;
            if (auto at = solver::clueBounds(*r, clues[i])) places.push_back(*at);
            Surface frame = drawRinged(play, offscreen, places);
            out.push_back(pictures_.write(
                *frame, base_ + "-look" + std::to_string(out.size() + 1), frameWidth, frameHeight,
                guide::sentence(guide::spokenText(r->plan(), clues[i].label))));
        }
    }

  private:
    PictureWriter& pictures_;
    std::string base_;
    std::set<std::string> told_;
};

guide::RoomPage roomPage(int number, engine::sdl::Offscreen& offscreen, PictureWriter& pictures) {
    const solver::RoomReport report = solver::solveRoom(number, {});
    if (!solver::proven(report)) {
        throw std::runtime_error("room " + std::to_string(number) +
                                 " is not proven: " + solver::reportLine(report));
    }
    const std::string base = roomName(number);
    const std::string where = "room " + std::to_string(number);
    solver::RoomPlay play(number, {});
    const std::vector<guide::SolutionStep> steps = guide::playSteps(play, report.solution);
    if (play.where() != solver::Where::NextRoom) {
        throw std::runtime_error(where + ": its solution no longer leads to the next room");
    }

    // Played again, to draw the room before each step and each clue as it shows.
    play.replay({});
    guide::RoomPage page{.number = number, .hint = rooms::planOf(number).hint};
    page.thumbnail = pictures.write(offscreen.draw(play.engine().stage()), base, thumbWidth,
                                    thumbHeight, "Room " + std::to_string(number));
    Clues clues(pictures, base);
    clues.look(play, offscreen, page.whereToLook);
    size_t next = 0;
    for (size_t i = 0; i < report.solution.size(); ++i) {
        if (next < steps.size() && steps[next].first == i) {
            Surface frame = drawRinged(play, offscreen, steps[next].places);
            const std::string n = std::to_string(next + 1);
            page.steps.push_back({steps[next].told(),
                                  pictures.write(*frame, base + "-step" + n, frameWidth,
                                                 frameHeight, "Step " + n + ": where to touch")});
            ++next;
        }
        play.run(report.solution[i]);
        if (play.where() != solver::Where::InRoom) break;
        clues.look(play, offscreen, page.whereToLook);
    }
    if (play.where() != solver::Where::NextRoom || next != steps.size()) {
        throw std::runtime_error(where + ": its solution plays differently the second time");
    }
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::cerr << "usage: nimbleroot-guide OUTDIR\n"
                     "  writes the walkthrough guide of the "
                  << rooms::table().size() << " rooms into OUTDIR\n";
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path outDir = argv[1];
    for (const std::string& line : engine::sdl::useSystemFont()) {
        std::cerr << "nimbleroot-guide: " << line << "\n";
    }
    std::string error;
    auto offscreen = engine::sdl::Offscreen::create(error, drawScale);
    if (!offscreen) {
        std::cerr << "nimbleroot-guide: " << error << "\n";
        return 2;
    }
    // Written beside its place and moved in whole, so a failed build leaves no half guide.
    const std::filesystem::path building = outDir.string() + ".building";
    std::vector<guide::RoomPage> pages;
    try {
        std::filesystem::remove_all(building);
        std::filesystem::create_directories(building);
        PictureWriter pictures(building);
        for (const rooms::Entry& room : rooms::table()) {
            pages.push_back(roomPage(room.number, *offscreen, pictures));
        }
        guide::writePages(building, pages);
    } catch (const std::runtime_error& e) {
        std::cerr << "nimbleroot-guide: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "nimbleroot-guide: " << e.what() << "\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::remove_all(outDir, ec);
    std::filesystem::rename(building, outDir, ec);
    if (ec) {
        std::cerr << "nimbleroot-guide: cannot move the guide to " << outDir.string() << ": "
                  << ec.message() << "\n";
        return 2;
    }
    size_t steps = 0;
    for (const guide::RoomPage& p : pages) steps += p.steps.size();
    std::cout << "nimbleroot-guide: " << pages.size() << " rooms, " << steps << " steps in "
              << outDir.string() << "\n";
    return 0;
}

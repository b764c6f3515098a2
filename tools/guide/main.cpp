// nimbleroot-guide: the walkthrough guide, written from every room's proven shortest
// solution. Each room is solved as the solver proves it, then played step by step; each
// step is told by the label the room's plan gives what it acts on, and shown by the frame
// after it, drawn by the renderer of the driver's screenshots.
//
//   nimbleroot-guide OUTDIR
//
// Exits 1 when a room's solution no longer plays, 2 when the guide cannot be written.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/offscreen.h"
#include "engine/sdl/window.h"
#include "rooms/rooms.h"
#include "tools/guide/site.h"
#include "tools/guide/steps.h"
#include "tools/solver/roomplay.h"
#include "tools/solver/search.h"

namespace {

constexpr int frameWidth = 240, frameHeight = 360;
constexpr int thumbWidth = 120, thumbHeight = 180;
constexpr int jpegQuality = 80;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface copyOf(const SDL_Surface& s) {
    return Surface(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&s)));
}

// The rectangles that matter, outlined on a frame of the room at one pixel a unit.
void outline(SDL_Surface& frame, const room::HitRect& r) {
    constexpr int edge = 3;
    const Uint32 colour = SDL_MapRGB(frame.format, 255, 214, 10);
    const int x1 = static_cast<int>(r.x1), x2 = static_cast<int>(r.x2);
    const int y1 = static_cast<int>(r.y1), y2 = static_cast<int>(r.y2);
    const SDL_Rect sides[] = {{x1, y1, x2 - x1, edge},
                              {x1, y2 - edge, x2 - x1, edge},
                              {x1, y1, edge, y2 - y1},
                              {x2 - edge, y1, edge, y2 - y1}};
    for (const SDL_Rect& side : sides) SDL_FillRect(&frame, &side, colour);
}

class PictureWriter {
  public:
    explicit PictureWriter(std::filesystem::path siteDir) : dir_(std::move(siteDir)) {
        std::filesystem::create_directories(dir_ / "pictures");
    }
    // Writes the frame, made smaller, as pictures/NAME.jpg; returns its path in the site.
    std::string write(const SDL_Surface& frame, const std::string& name, int w, int h) {
        Surface small(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, frame.format->format));
        if (!small)
            throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
        SDL_Rect to{0, 0, w, h};
        SDL_BlitScaled(const_cast<SDL_Surface*>(&frame), nullptr, small.get(), &to);
        const std::string file = "pictures/" + name + ".jpg";
        const std::filesystem::path path = dir_ / file;
        if (IMG_SaveJPG(small.get(), path.c_str(), jpegQuality) != 0) {
            throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
        }
        return file;
    }

  private:
    std::filesystem::path dir_;
};

std::string roomName(int room) {
    char name[16];
    std::snprintf(name, sizeof name, "room%02d", room);
    return name;
}

// Where to look: each state picture the solution acts on, as it stood when first acted on,
// with the rectangles of every row the solution uses there.
struct LookAt {
    Surface frame;
    std::vector<room::HitRect> rects;
};

guide::RoomPage roomPage(int number, engine::sdl::Offscreen& offscreen, PictureWriter& pictures) {
    const solver::RoomReport report = solver::solveRoom(number, {});
    if (!report.solved) {
        throw std::runtime_error("room " + std::to_string(number) +
                                 " is not solved: " + solver::reportLine(report));
    }
    const std::string base = roomName(number);
    solver::RoomPlay play(number, {});
    guide::RoomPage page{.number = number, .hint = rooms::planOf(number).hint};
    page.thumbnail = {
        pictures.write(offscreen.draw(play.engine().stage()), base, thumbWidth, thumbHeight),
        "Room " + std::to_string(number)};

    std::map<int, LookAt> lookAt;        // by state picture
    std::vector<Surface> before, after;  // the room before and after each step
    const auto shown = [&](size_t step, bool isBefore) {
        Surface frame = copyOf(offscreen.draw(play.engine().stage()));
        if (isBefore) {
            before.push_back(std::move(frame));
            after.emplace_back();
        } else {
            after[step] = std::move(frame);
        }
    };
    const std::vector<guide::SolutionStep> steps = guide::playSteps(play, report.solution, shown);
    for (size_t i = 0; i < steps.size(); ++i) {
        const guide::Action& action = steps[i].action;
        if (action.kind != guide::Action::Kind::Row) continue;
        auto [at, added] = lookAt.try_emplace(action.state);
        if (added) at->second.frame = copyOf(*before[i]);
        at->second.rects.push_back(action.rect);
    }
    if (play.where() != solver::Where::NextRoom) {
        throw std::runtime_error("room " + std::to_string(number) +
                                 ": its solution no longer leads to the next room");
    }

    int n = 0;
    for (auto& [state, look] : lookAt) {
        for (const room::HitRect& r : look.rects) outline(*look.frame, r);
        page.whereToLook.push_back(
            {pictures.write(*look.frame, base + "-look" + std::to_string(++n), frameWidth,
                            frameHeight),
             "Where to look in room " + std::to_string(number)});
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        // The last step leaves the room: it is shown by the room it leaves.
        const SDL_Surface& frame = after[i] ? *after[i] : *before[i];
        page.steps.push_back({steps[i].told(),
                              {pictures.write(frame, base + "-step" + std::to_string(i + 1),
                                              frameWidth, frameHeight),
                               "Step " + std::to_string(i + 1)}});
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
    if (const std::string why = engine::sdl::useSystemFont(); !why.empty()) {
        std::cerr << "nimbleroot-guide: " << why << "\n";
    }
    std::string error;
    auto offscreen = engine::sdl::Offscreen::create(error);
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

#pragma once

// The walkthrough guide as a static site: an index of the rooms and one page per room that
// reveals its help in steps (the hint, then where to look, then the whole solution). Plain
// HTML and CSS, readable on a phone, no script.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace guide {

// A picture of the site, by its path below the site's folder, and the size a page shows
// it at (its file holds twice as many pixels each way).
struct Picture {
    std::string file;
    std::string alt;
    int width = 0, height = 0;
};

// One step of a solution: what the player does, and the room before it with the place
// to touch ringed.
struct Step {
    std::string sentence;
    Picture before;
};

struct RoomPage {
    int number = 0;
    std::string hint;
    Picture thumbnail;
    // The room's clues, each as it first comes on screen, ringed where it lies; the alt
    // text is what it shows.
    std::vector<Picture> whereToLook;
    std::vector<Step> steps;
};

std::string escapeHtml(std::string_view text);
// "room07.html"
std::string pageName(int room);

std::string indexPage(const std::vector<RoomPage>& rooms);
// The page of rooms[at], with links to the rooms before and after it.
std::string roomPage(const std::vector<RoomPage>& rooms, size_t at);
std::string styleSheet();

// Writes index.html, style.css and every room's page into `dir` (the pictures are the
// caller's). Throws std::runtime_error naming the file that could not be written.
void writePages(const std::filesystem::path& dir, const std::vector<RoomPage>& rooms);

}  // namespace guide

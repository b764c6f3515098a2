#include "tools/guide/site.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace guide {
namespace {

std::string head(const std::string& title, const std::string& description) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"description\" content=\"" +
           escapeHtml(description) + "\">\n<title>" + escapeHtml(title) +
           "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n"
           // The game's icon, beside the guide wherever the game is (build, install, site).
           "<link rel=\"icon\" href=\"../assets/icon.png\" type=\"image/png\">\n"
           "</head>\n<body>\n";
}

const std::string tail = "</body>\n</html>\n";

// Every picture is of the game's screen, 2 by 3: its size as shown lets the browser lay
// the page out before the picture comes.
std::string image(const Picture& p, const char* cssClass, int shownWidth) {
    return "<img class=\"" + std::string(cssClass) + "\" src=\"" + escapeHtml(p.file) +
           "\" alt=\"" + escapeHtml(p.alt) + "\" width=\"" + std::to_string(shownWidth) +
           "\" height=\"" + std::to_string(shownWidth * 3 / 2) + "\" loading=\"lazy\">";
}

std::string roomTitle(int room) { return "Room " + std::to_string(room); }

// Neighbours go by position in the list, not by number: with rooms 1, 2 and 4, the page of 4 links
// back to 2. The first room gets no link back and the last none forward. The index is not checked
// here; roomPage has done so through at().
std::string navigation(const std::vector<RoomPage>& rooms, size_t at) {
    std::string nav = "<nav>";
    if (at > 0) {
        nav += "<a href=\"" + pageName(rooms[at - 1].number) + "\">&larr; " +
               roomTitle(rooms[at - 1].number) + "</a>";
    }
    nav += "<a href=\"index.html\">All rooms</a>";
    if (at + 1 < rooms.size()) {
        nav += "<a href=\"" + pageName(rooms[at + 1].number) + "\">" +
               roomTitle(rooms[at + 1].number) + " &rarr;</a>";
    }
    return nav + "</nav>\n";
}

// The stream is closed before it is tested because buffered text may reach the disk only then, so
// a full disk can show up that late. A failed open also leaves the stream failed, so the one test
// covers opening, writing and closing.
void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Goes through the text once, so the "&" of an entity just added is not escaped again: "a<b"
// becomes "a&lt;b". The bytes of UTF-8 letters outside ASCII match no case and pass through
// unchanged.
std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Links and written files both take their names from here, so they agree. The number is padded to
// two digits but not cut: 7 gives room07.html, 123 gives room123.html.
std::string pageName(int room) {
    char name[32];
    std::snprintf(name, sizeof name, "room%02d.html", room);
    return name;
}

std::string indexPage(const std::vector<RoomPage>& rooms) {
    std::string page = head("Nimbleroot: the guide",
                            "The way out of each of Nimbleroot's rooms: a hint, where to look "
                            "and the whole solution, each shown only when asked for.");
    page +=
        "<h1>Nimbleroot: the guide</h1>\n"
        "<p>Stuck in a room? Open its page: first its hint, then where to look, then the "
        "whole way out, each only when you ask for it.</p>\n<ol class=\"rooms\">\n";
    for (const RoomPage& room : rooms) {
        page += "<li><a href=\"" + pageName(room.number) + "\">" +
                image(room.thumbnail, "thumbnail", 120) + "<span>" + roomTitle(room.number) +
                "</span></a></li>\n";
    }
    return page + "</ol>\n" + tail;
}

std::string roomPage(const std::vector<RoomPage>& rooms, size_t at) {
    const RoomPage& room = rooms.at(at);
    std::string page = head("Nimbleroot: " + roomTitle(room.number),
                            "Nimbleroot, " + roomTitle(room.number) +
                                ": its hint, where to look and the whole way out, each shown "
                                "only when asked for.");
    page += navigation(rooms, at);
    page += "<h1>" + roomTitle(room.number) + "</h1>\n";
    page += "<section class=\"hint\"><h2>Hint</h2><p>" + escapeHtml(room.hint) + "</p></section>\n";
    page += "<details class=\"look\"><summary>Where to look</summary>\n<div class=\"pictures\">";
    for (const Picture& p : room.whereToLook) page += image(p, "frame", 240);
    page += "</div>\n</details>\n";
    page += "<details class=\"solution\"><summary>The whole solution</summary>\n<ol>\n";
    for (const Step& step : room.steps) {
        page += "<li><p>" + escapeHtml(step.sentence) + "</p>" + image(step.after, "frame", 240) +
                "</li>\n";
    }
    page += "</ol>\n</details>\n";
    return page + navigation(rooms, at) + tail;
}

// The class selectors must match the names used in the pages, such as "frame" and "thumbnail"
// passed to image.
std::string styleSheet() {
    return R"(body { margin: 0 auto; max-width: 40em; padding: 0.5em 1em 2em;
       font: 17px/1.45 sans-serif; background: #1d2126; color: #eceae4; }
a { color: #9fd3a8; }
h1 { font-size: 1.5em; margin: 0.6em 0 0.3em; }
h2 { font-size: 1.1em; margin: 0 0 0.3em; }
nav { display: flex; justify-content: space-between; gap: 1em; margin: 0.8em 0; }
.rooms { list-style: none; padding: 0; display: grid; gap: 0.8em;
         grid-template-columns: repeat(auto-fill, minmax(5.5em, 1fr)); }
.rooms a { display: block; text-align: center; text-decoration: none; }
.thumbnail { display: block; width: 100%; height: auto; border-radius: 6px; }
.hint { background: #2a3038; border-radius: 8px; padding: 0.8em 1em; }
details { margin: 1em 0; background: #2a3038; border-radius: 8px; padding: 0.6em 1em; }
summary { cursor: pointer; font-weight: bold; padding: 0.3em 0; }
.pictures { display: flex; flex-wrap: wrap; gap: 0.6em; }
.frame { width: 100%; max-width: 240px; height: auto; border-radius: 6px; }
.solution li { margin: 0.8em 0; }
.solution p { margin: 0 0 0.4em; }
)";
}

// The folder must already exist, as opening a file does not create it. Files of the same name are
// overwritten, and a throw leaves those written earlier in place.
void writePages(const std::filesystem::path& dir, const std::vector<RoomPage>& rooms) {
    write(dir / "index.html", indexPage(rooms));
    write(dir / "style.css", styleSheet());
    for (size_t i = 0; i < rooms.size(); ++i)
        write(dir / pageName(rooms[i].number), roomPage(rooms, i));
}

}  // namespace guide

#pragma once

// The pictures each scene shows on its first frame, by scene name: what a backend decodes
// in idle time for the scenes likely to come next, so that going to one of them has
// nothing left to decode. Written at build time into the assets folder; one line a scene,
// its name then its pictures, separated by tabs; lines starting with "#" are comments.

#include <cstdint>
#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FirstFrames {
  public:
    // Where the table lives among the game's files.
    static constexpr const char* file = "assets/firstframes.txt";
    static constexpr uintmax_t fileLimit = 1 << 20;

    // The table read from a stream; nothing, with "line N: what is wrong" in error, when
    // a line cannot be read.
    static std::optional<FirstFrames> read(std::istream& in, std::string& error);
    // The table from the file under the first root that holds it: empty when none does,
    // and empty with "FILE: what is wrong" in error when it cannot be read.
    static FirstFrames load(const std::vector<std::filesystem::path>& roots, std::string& error);

    // The table as read() reads it.
    std::string write() const;

    void set(const std::string& scene, std::vector<std::string> pictures);
    // The pictures of a scene; none for a scene the table does not know.
    const std::vector<std::string>& of(const std::string& scene) const;
    const std::map<std::string, std::vector<std::string>>& scenes() const { return scenes_; }

  private:
    std::map<std::string, std::vector<std::string>> scenes_;
};

}  // namespace engine

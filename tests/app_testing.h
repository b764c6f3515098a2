#pragma once

// Helpers for tests that play the game: a data directory of its own, files in it, and
// script lines played on a session the way the driver plays them.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/headless/script.h"

namespace apptest {

// A fresh directory, removed with everything in it afterwards.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "nimbleroot-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names in a directory, hidden ones included.
inline std::set<std::string> filesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

// The file parsed as JSON; a discarded value when it is missing or not JSON.
inline nlohmann::json readJson(const std::filesystem::path& p) {
    return nlohmann::json::parse(readFile(p), nullptr, false);
}

// The five settings as a first start writes them.
inline nlohmann::json defaultSettings() {
    return {{"soundOn", true},
            {"lastLevelOpened", 1},
            {"latesthighlight", "#RoomEscape : Find the way out"},
            {"ratedUsOnAppStore", "No"},
            {"ratedUsCount", 1}};
}

// While it lives, files are opened with the rights of an ordinary user, whom a directory
// without write permission stops (root would write there all the same).
class AsOrdinaryUser {
  public:
    AsOrdinaryUser() {
        if (::geteuid() != 0) return;
        changed_ = ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser() {
        if (changed_) [[maybe_unused]]
            auto r = ::seteuid(0);
    }
    bool works() const { return changed_ || ::geteuid() != 0; }

  private:
    bool changed_ = false;
};

// Plays script lines on the session as the driver would; a line the driver rejects
// fails the test. Returns what the dumps printed.
inline std::string play(GameSession& session, const std::string& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto parsed = engine::headless::parseLine(line, number);
        if (!parsed.error.empty()) {
            ADD_FAILURE() << "\"" << line << "\": " << parsed.error;
            continue;
        }
        if (!parsed.command) continue;
        const std::string error = session.driver().execute(*parsed.command, out);
        if (!error.empty()) ADD_FAILURE() << "\"" << line << "\": " << error;
    }
    return out.str();
}

// What a person sees now, as the driver dumps it.
inline nlohmann::json look(GameSession& session) {
    return nlohmann::json::parse(session.driver().dump().dump());
}

}  // namespace apptest

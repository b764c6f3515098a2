// nimbleroot-firstframes: writes the table of the pictures each scene shows on its first
// frame, which the window decodes ahead for the scenes likely to come next.
//
//   nimbleroot-firstframes --out FILE

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/firstframes/firstframes.h"

namespace fs = std::filesystem;

namespace {

const char* usage = "usage: nimbleroot-firstframes --out FILE\n";

// Writes the text beside the file and puts it in the file's place, so that a run that
// fails leaves the old table whole.
bool writeWhole(const fs::path& file, const std::string& text, std::string& error) {
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            error = "cannot write " + part.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(part, file, ec);
    if (ec) error = "cannot put " + part.string() + " in place: " + ec.message();
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << usage;
        return 2;
    }
    const fs::path out = argv[2];
    const fs::path data =
        fs::temp_directory_path() / ("nimbleroot-firstframes-" + std::to_string(::getpid()));
    try {
        fs::remove_all(data);
        fs::create_directories(data);
        const engine::FirstFrames table = firstframes::collect(data);
        fs::remove_all(data);
        const std::string text = table.write();
        // What is written must read back as the same table.
        std::istringstream back(text);
        std::string error;
        const auto reread = engine::FirstFrames::read(back, error);
        if (!reread || reread->scenes() != table.scenes()) {
            std::cerr << "nimbleroot-firstframes: the table does not read back"
                      << (error.empty() ? "" : ": " + error) << "\n";
            return 1;
        }
        if (!writeWhole(out, text, error)) {
            std::cerr << "nimbleroot-firstframes: " << error << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::error_code ignored;
        fs::remove_all(data, ignored);
        std::cerr << "nimbleroot-firstframes: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

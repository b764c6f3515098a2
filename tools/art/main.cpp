// nimbleroot-art: draws the game's pictures from their descriptions.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tools/art/description.h"
#include "tools/art/render.h"

namespace {

const char* usage =
    "usage: nimbleroot-art --out DIR DESCRIPTION...     draw every picture at 1x and @2x under "
    "DIR\n"
    "       nimbleroot-art --sheet FILE.png [--scale S] DESCRIPTION...   one contact sheet\n"
    "       nimbleroot-art --check DESCRIPTION...       read the descriptions only\n"
    "       nimbleroot-art --list DESCRIPTION...        print the files they describe\n";

int fail(const std::string& message, int status) {
    std::cerr << "nimbleroot-art: " << message << "\n";
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode, target;
    double scale = 0.5;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" || arg == "--sheet") {
            if (!mode.empty() || i + 1 >= argc)
                return fail(std::string("bad arguments\n") + usage, 2);
            mode = arg;
            target = argv[++i];
        } else if (arg == "--check" || arg == "--list") {
            if (!mode.empty()) return fail(std::string("bad arguments\n") + usage, 2);
            mode = arg;
        } else if (arg == "--scale" && i + 1 < argc) {
            scale = std::atof(argv[++i]);
            if (scale <= 0 || scale > 4)
                return fail("--scale needs a number above 0 and at most 4", 2);
        } else if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return fail("unknown option " + arg + "\n" + usage, 2);
        } else {
            files.emplace_back(arg);
        }
    }
    if (mode.empty() || files.empty()) return fail(std::string("nothing to do\n") + usage, 2);

    // Every description is read before anything is drawn, so a fault in one loses nothing.
    std::vector<art::Description> descriptions;
    std::map<std::string, std::string> owner;
    try {
        for (const auto& file : files) {
            descriptions.push_back(art::loadDescription(file));
            for (const auto& p : descriptions.back().pictures) {
                auto [it, fresh] = owner.emplace(p.path, file.string());
                if (!fresh)
                    throw art::DescriptionError(p.where,
                                                p.path + " is also described in " + it->second);
            }
        }
    } catch (const art::DescriptionError& e) {
        return fail(e.what(), 1);
    }

    try {
        if (mode == "--check") return 0;
        if (mode == "--list") {
            for (const auto& d : descriptions)
                for (const auto& p : d.pictures)
                    std::cout << p.path << "\n" << art::doubleResolutionPath(p.path) << "\n";
            return 0;
        }
        if (mode == "--sheet") {
            art::writeSheet(descriptions, target, scale);
            return 0;
        }
        for (const auto& d : descriptions) art::renderDescription(d, target);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }
    return 0;
}

/*
 * Parses the command line into one mode, its target and a list of description files, loads them
 * all, then checks, lists or draws them as the mode asks. Icon commands are offered to
 * runIconCommand() first and may end the run there. The steps keep this order so that bad
 * arguments return 2 before any file is read, and a faulty description returns 1 before any
 * picture is drawn.
 */
#include "tools/art/tool.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "tools/art/description.h"
#include "tools/art/icons.h"
#include "tools/art/pageicons.h"
#include "tools/art/render.h"

namespace art {
namespace {

const char* usage =
    "usage: nimbleroot-art --out DIR DESCRIPTION...     every picture at 1x and @2x under DIR\n"
    "       nimbleroot-art --sheet FILE.png [--scale S] [--hotspots] DESCRIPTION...\n"
    "                                                   one contact sheet of them all\n"
    "       nimbleroot-art --check DESCRIPTION...       read the descriptions only\n"
    "       nimbleroot-art --list DESCRIPTION...        print the files they describe\n"
    "       nimbleroot-art --icon SIZE FILE.png          the game's icon, SIZE pixels square\n"
    "       nimbleroot-art --icon-theme ROOT NAME        at every size as "
    "ROOT/hicolor/NxN/apps/NAME.png\n"

    "       nimbleroot-art --page-icons DIR SIZE,... DESCRIPTION...\n"
    "                                                   each square image as NAME-SIZE.png\n";

}  // namespace

int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // An empty result means the arguments were not an icon command. The loop below has no branch
    // for --icon or --icon-theme and would refuse them as unknown options.
    if (const auto status = runIconCommand(args, err)) return *status;
    // Hands the status back so that a caller can report and leave in one return statement.
    auto fail = [&err](const std::string& message, int status) {
        err << "nimbleroot-art: " << message << "\n";
        return status;
    };
    std::string mode, target;
    std::vector<int> iconSizes;
    double scale = 0.5;
    bool hotspots = false;
    std::vector<std::filesystem::path> files;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--out" || arg == "--sheet") {
            // A filled mode means a second mode option was given. The size test makes sure the
            // value read next exists.
            if (!mode.empty() || i + 1 >= args.size())
                return fail(std::string("bad arguments\n") + usage, 2);
            mode = arg;
            target = args[++i];
        } else if (arg == "--page-icons") {
            // Two values must follow: with only --page-icons and a directory, i + 2 equals the
            // size and is refused.
            if (!mode.empty() || i + 2 >= args.size())
                return fail(std::string("bad arguments\n") + usage, 2);
            mode = arg;
            target = args[++i];
            iconSizes = parseIconSizes(args[++i]);
            // No sizes means the text could not be used. Since i has moved on twice, args[i] is
            // that text.
            if (iconSizes.empty())
                return fail(
                    "--page-icons needs sizes as whole numbers with commas, e.g. 32,192,512, "
                    "not \"" +
                        args[i] + "\"",
                    2);
        } else if (arg == "--check" || arg == "--list") {
            if (!mode.empty()) return fail(std::string("bad arguments\n") + usage, 2);
            mode = arg;
        } else if (arg == "--scale" && i + 1 < args.size()) {
            // atof gives 0 for text that does not start with a number, so the range test refuses
            // it too. A --scale with nothing after it falls through to the unknown option branch.
            scale = std::atof(args[++i].c_str());
            if (scale <= 0 || scale > 4)
                return fail("--scale needs a number above 0 and at most 4", 2);
        } else if (arg == "--hotspots") {
            hotspots = true;
        } else if (arg == "--help" || arg == "-h") {
            out << usage;
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            return fail("unknown option " + arg + "\n" + usage, 2);
        } else {
            files.emplace_back(arg);
        }
    }
    // Checked after the loop because options and files may come in any order.
    if (mode.empty() || files.empty()) return fail(std::string("nothing to do\n") + usage, 2);

    // Every description is read before anything is drawn, so a fault in one loses nothing.
    std::vector<art::Description> descriptions;
    std::map<std::string, std::string> owner;
    try {
        for (const auto& file : files) {
            descriptions.push_back(art::loadDescription(file));
            for (const auto& p : descriptions.back().pictures) {
                // emplace keeps the first entry when the path is already there, so it->second
                // names the file that described the picture first. The map spans all the files, as
                // their pictures go under one target.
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
        // Loading above was the whole check, so success prints nothing.
        if (mode == "--check") return 0;
        if (mode == "--list") {
            for (const auto& d : descriptions)
                for (const auto& p : d.pictures)
                    out << p.path << "\n" << art::doubleResolutionPath(p.path) << "\n";
            return 0;
        }
        if (mode == "--page-icons") {
            for (const auto& d : descriptions) art::renderIcons(d, target, iconSizes);
            return 0;
        }
        if (mode == "--sheet") {
            // The sheet takes all descriptions in one call, while the other drawing modes go
            // through them one at a time.
            art::writeSheet(descriptions, target, scale, hotspots);
            return 0;
        }
        // Only --out is left by now.
        for (const auto& d : descriptions) art::renderDescription(d, target);
    } catch (const std::exception& e) {
        return fail(e.what(), 1);
    }
    return 0;
}

}  // namespace art

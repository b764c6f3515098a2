/*
 * Feeds a text script to the engine one command at a time and describes the resulting state as
 * JSON. run reads and parses each line and passes the command to execute, whose non-empty result
 * is an error that ends the run with status 2. The driver's own time moves only in wait, which
 * runs engine frames until the engine's clock has caught up. dump collects the engine's state and
 * then lets the gameState hook add to it or replace values.
 */
#include "engine/headless/driver.h"

#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

#include "engine/drawlist.h"
#include "engine/headless/lines.h"

namespace engine::headless {

Driver::Driver(Engine& engine, DriverHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}

int Driver::run(std::istream& script, std::ostream& out, std::ostream& err) {
    // Reads from the stream buffer directly: an istream would catch an exception thrown by the
    // buffer and merely set its bad bit, losing the reason for the failure.
    ScriptLines lines(script.rdbuf());
    std::string line;
    for (int number = 1;; ++number) {
        std::string error;
        switch (lines.next(line)) {
            case ScriptLines::Got::End:
                return 0;
            case ScriptLines::Got::TooLong:
                error = "longer than " + std::to_string(ScriptLines::maxLineBytes) + " bytes";
                break;
            case ScriptLines::Got::ReadError:
                error = "cannot read the script: " + lines.problem();
                break;
            case ScriptLines::Got::Line: {
                const ParsedLine parsed = parseLine(line, number);
                error = parsed.error;
                // A line with neither an error nor a command is passed over, but still counts, so
                // reported numbers match the script.
                if (error.empty() && parsed.command) {
                    if (parsed.command->name == "quit") return 0;
                    error = execute(*parsed.command, out);
                }
                break;
            }
        }
        if (!error.empty()) {
            err << "line " << number << ": " << error << std::endl;
            return 2;
        }
        // A command can make the engine quit, as a back press may; the remaining lines are then
        // left unread and the run counts as a success.
        if (engine_.quitRequested()) return 0;
    }
}

// Adds to a running total instead of counting frames per call, so many short waits drift no
// further than one long one. The 1e-6 lets a frame run when floating-point error puts its end just
// past the total. The engine's clock should read 0 when the driver is built: if it were ahead,
// waits would run no frames until the total caught up.
void Driver::wait(double ms) {
    timeMs_ += ms;
    // Whole frames only; the remainder waits for the next wait.
    while (engine_.clock().nowMs() + Clock::frameMs <= timeMs_ + 1e-6) engine_.frame();
}

// Numbers are indexed without checking how many there are, so a Command built by hand must carry
// as many as its name needs.
std::string Driver::execute(const Command& cmd, std::ostream& out) {
    const auto& n = cmd.numbers;
    if (cmd.name == "tap") {
        engine_.touchDown(n[0], n[1]);
        engine_.touchUp(n[0], n[1]);
    } else if (cmd.name == "down") {
        if (engine_.fingerDown()) return "down: the finger is already down";
        engine_.touchDown(n[0], n[1]);
    } else if (cmd.name == "move") {
        if (!engine_.fingerDown()) return "move: no finger is down";
        engine_.touchMove(n[0], n[1]);
    } else if (cmd.name == "up") {
        if (!engine_.fingerDown()) return "up: no finger is down";
        engine_.touchUp(n[0], n[1]);
    } else if (cmd.name == "drag") {
        if (engine_.fingerDown()) return "drag: the finger is already down";
        const int moves = n.size() == 5 ? static_cast<int>(n[4]) : 10;
        engine_.touchDown(n[0], n[1]);
        for (int i = 1; i <= moves; ++i) {
            // The finger moves in equal steps, the last ending on the target: from (0, 0) to (100,
            // 50) in 4 moves it visits (25, 12.5), (50, 25), (75, 37.5) and (100, 50).
            const double k = static_cast<double>(i) / moves;
            engine_.touchMove(n[0] + (n[2] - n[0]) * k, n[1] + (n[3] - n[1]) * k);
        }
        engine_.touchUp(n[2], n[3]);
    } else if (cmd.name == "key") {
        engine_.key(cmd.word, true);
        // The press alone may end the app, in which case no release is sent.
        if (!engine_.quitRequested()) engine_.key(cmd.word, false);
    } else if (cmd.name == "wheel") {
        engine_.wheel(n[0], n[1], n[2]);
    } else if (cmd.name == "wait") {
        wait(n[0]);
    } else if (cmd.name == "alert") {
        if (!engine_.native().alertOpen()) return "alert: no alert is open";
        // An alert has at most three buttons; a larger number is refused before it is
        // made an int, which it might not fit.
        const bool fits = n[0] <= 3;
        if (!fits || !engine_.pressAlert(static_cast<int>(n[0]))) {
            char asked[32];
            // %.15g writes a whole number plainly, 4 rather than 4.000000.
            std::snprintf(asked, sizeof asked, "%.15g", n[0]);
            return std::string("alert: the open alert has no button ") + asked;
        }
    } else if (cmd.name == "dump") {
        out << dump().dump() << std::endl;
    } else if (cmd.name == "screenshot") {
        // Calling an empty std::function would throw, so a missing hook is reported as an ordinary
        // error.
        if (!hooks_.screenshot) return "screenshot: this build has no renderer";
        const std::string error = hooks_.screenshot(cmd.word);
        if (!error.empty()) return "screenshot: " + error;
    }
    // "quit" is handled in run, so here it falls through to this empty result, like any name
    // without a branch above.
    return "";
}

nlohmann::ordered_json Driver::dump() const {
    nlohmann::ordered_json d;
    // Rounded to thousandths to hide floating-point noise; a whole value is then stored as an
    // integer, so 100.0000001 appears as 100 and 16.66667 as 16.667.
    const double ms = std::round(timeMs_ * 1000) / 1000;
    if (ms == std::floor(ms))
        d["time"] = static_cast<int64_t>(ms);
    else
        d["time"] = ms;
    d["scene"] = engine_.scenes().currentName();
    // This member and settings, music and touchSounds are defaults for the hook to overwrite.
    // ordered_json keeps the place of a key that already exists, so setting them here fixes their
    // order in the output.
    d["levelInPlay"] = nullptr;
    d["settings"] = nlohmann::ordered_json::object();
    nlohmann::ordered_json alerts = nlohmann::ordered_json::array();
    for (const Alert& a : engine_.native().alerts()) {
        alerts.push_back({{"title", a.title}, {"message", a.message}, {"buttons", a.buttons}});
    }
    d["alerts"] = alerts;
    d["interstitial"] = engine_.interstitial().isUp();
    d["music"] = false;
    d["touchSounds"] = 0;
    nlohmann::ordered_json opened = nlohmann::ordered_json::array();
    for (const Opened& o : engine_.native().opened()) {
        nlohmann::ordered_json e{{"kind", o.kind}};
        if (o.kind == "url") e["url"] = o.url;
        if (o.kind == "mail") {
            e["to"] = o.to;
            e["subject"] = o.subject;
            e["body"] = o.body;
        }
        if (o.kind == "sms") e["body"] = o.body;
        if (o.kind == "store") {
            e["ios"] = o.ios;
            e["android"] = o.android;
        }
        opened.push_back(e);
    }
    d["opened"] = opened;
    nlohmann::ordered_json images = nlohmann::ordered_json::array();
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    // Walks only the scene layer, so pictures and texts drawn by overlays stay out of these lists;
    // alerts and the interstitial have their own members above.
    for (const DrawItem& item : buildDrawList(engine_.sceneLayer())) {
        if (!onScreen(item)) continue;
        if (item.object->kind() == Kind::Image) {
            // The casts rely on kind() matching the object's real class.
            images.push_back(static_cast<const Image*>(item.object)->path);
        } else if (item.object->kind() == Kind::Text) {
            texts.push_back(static_cast<const Text*>(item.object)->text);
        }
    }
    d["images"] = images;
    d["texts"] = texts;
    // Runs last, so that the game's values win over the defaults.
    if (hooks_.gameState) hooks_.gameState(d);
    return d;
}

}  // namespace engine::headless

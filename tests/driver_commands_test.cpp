// The headless driver's commands and its errors, played on a bare engine whose only scene
// is a pad that writes down every touch, tap and key it gets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "engine/headless/driver.h"
#include "engine/headless/lines.h"
#include "tests/engine_board.h"

using namespace engine;
using enginetest::num;
using enginetest::phaseName;

namespace {

struct Pad {
    enginetest::Board board;
    headless::Driver driver{board.engine(), {}};
    std::vector<std::string> log;

    Pad() {
        auto pad = newRect(160, 240, 320, 480);
        pad->onTouch = [this](const TouchEvent& e) {
            log.push_back(std::string(phaseName(e.phase)) + " " + num(e.x) + " " + num(e.y));
            return false;
        };
        pad->onTap = [this](const TapEvent& e) {
            log.push_back("tap " + num(e.x) + " " + num(e.y));
            return false;
        };
        board.view().insert(std::move(pad));
        board.engine().addKeyListener([this](const KeyEvent& e) {
            log.push_back(e.keyName + (e.down ? " pressed" : " released"));
            return e.down;
        });
    }

    // Two alerts open, the upper one on top; a press is written down.
    void openAlerts() {
        Native& n = board.engine().native();
        n.showAlert("Lower", "beneath", {"A", "B", "C"},
                    [this](int b) { log.push_back("lower " + num(b)); });
        n.showAlert("Main Menu", "Would you like to go back to main menu?", {"No, Thanks", "Yes"},
                    [this](int b) { log.push_back("upper " + num(b)); });
        board.engine().settle();
    }

    struct Run {
        int status;
        std::string out, err;
    };
    Run run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const int status = driver.run(in, out, err);
        return {status, out.str(), err.str()};
    }
};

}  // namespace

// Each command does to the engine what the driver's table says.
TEST(DriverCommands, EachCommandPlaysItsInput) {
    struct Case {
        const char* script;
        bool alerts;  // two alerts are open first
        std::vector<std::string> log;
    } cases[] = {
        {"tap 10 20", false, {"began 10 20", "ended 10 20", "tap 10 20"}},
        {"tap 10.5 0.25", false, {"began 10.5 0.25", "ended 10.5 0.25", "tap 10.5 0.25"}},
        {"down 10 20\nmove 30 20\nup 30 20", false, {"began 10 20", "moved 30 20", "ended 30 20"}},
        {"down 10 20\nmove 14 24\nup 15 25",
         false,
         {"began 10 20", "moved 14 24", "ended 15 25", "tap 15 25"}},
        {"down 10 20\nup 16 20", false, {"began 10 20", "ended 16 20"}},
        {"drag 0 0 100 50 4",
         false,
         {"began 0 0", "moved 25 12.5", "moved 50 25", "moved 75 37.5", "moved 100 50",
          "ended 100 50"}},
        {"drag 0 100 100 100",
         false,
         {"began 0 100", "moved 10 100", "moved 20 100", "moved 30 100", "moved 40 100",
          "moved 50 100", "moved 60 100", "moved 70 100", "moved 80 100", "moved 90 100",
          "moved 100 100", "ended 100 100"}},
        {"drag 10 10 13 14 1", false, {"began 10 10", "moved 13 14", "ended 13 14", "tap 13 14"}},
        {"key back", false, {"back pressed", "back released"}},
        {"key escape", false, {"back pressed", "back released"}},
        {"key enter\nkey 0\nkey 9\nkey backspace",
         false,
         {"enter pressed", "enter released", "0 pressed", "0 released", "9 pressed", "9 released",
          "backspace pressed", "backspace released"}},
        {"key pageup\nkey pagedown",
         false,
         {"pageup pressed", "pageup released", "pagedown pressed", "pagedown released"}},
        {"key escape", true, {"upper 1"}},
        {"key enter\nkey enter", true, {"upper 1", "lower 1"}},
        {"wheel 10 20 -1", false, {}},
        {"alert 2", true, {"upper 2"}},
        {"alert 1\nalert 3", true, {"upper 1", "lower 3"}},
        {"tap 1 1\nquit\ntap 2 2", false, {"began 1 1", "ended 1 1", "tap 1 1"}},
        {"# tap 1 1\n\n   \ntap 3 4 # tap 5 6\n   # tap 7 8\n\ttap 9 9\r\n",
         false,
         {"began 3 4", "ended 3 4", "tap 3 4", "began 9 9", "ended 9 9", "tap 9 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Pad pad;
        if (c.alerts) pad.openAlerts();
        const Pad::Run r = pad.run(c.script);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(pad.log, c.log);
    }
}

// A line that is not a command, a missing or malformed number, or an alert button that is
// not there: "line L: WHAT" on standard error, status 2, and nothing after it runs.
TEST(DriverCommands, ErrorsNameTheLineAndStopTheRun) {
    struct Case {
        const char* script;
        bool alerts;
        int line;
        const char* names;  // what the message must mention
    } cases[] = {
        {"tap 1 1\njump 2 2\ntap 3 3", false, 2, "jump"},
        {"TAP 1 1", false, 1, "TAP"},
        {"tap 10", false, 1, "tap"},
        {"tap 10 20 30", false, 1, "tap"},
        {"tap 10 y", false, 1, "y"},
        {"tap 1e2 10", false, 1, "1e2"},
        {"tap 0x10 10", false, 1, "0x10"},
        {"tap nan 10", false, 1, "nan"},
        {"tap 10 20,", false, 1, "20,"},
        {"down 1 2\nmove 3", false, 2, "move"},
        {"drag 1 2 3", false, 1, "drag"},
        {"drag 1 2 3 4 0", false, 1, "drag"},
        {"drag 1 2 3 4 2.5", false, 1, "drag"},
        {"wait", false, 1, "wait"},
        {"wait soon", false, 1, "soon"},
        {"wait -1", false, 1, "wait"},
        {"wait 86400001", false, 1, "wait"},
        {"key", false, 1, "key"},
        {"key home", false, 1, "home"},
        {"key 10", false, 1, "10"},
        {"key escape enter", false, 1, "key"},
        {"wheel 10 20", false, 1, "wheel"},
        {"wheel 10 20 up", false, 1, "up"},
        {"dump now", false, 1, "dump"},
        {"# a comment\n\ntap 1 1 # fine\nalert 1", false, 4, "alert"},
        {"alert 3", true, 1, "3"},
        {"alert 1\nalert 1\nalert 1", true, 3, "alert"},
        {"alert 0", true, 1, "alert"},
        {"alert 1.5", true, 1, "alert"},
        {"alert", true, 1, "alert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Pad pad;
        if (c.alerts) pad.openAlerts();
        const Pad::Run r = pad.run(std::string(c.script) + "\ntap 99 99\ndump");
        EXPECT_EQ(r.status, 2);
        const std::string prefix = "line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.names, prefix.size()), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.out, "");
        for (const std::string& entry : pad.log) EXPECT_EQ(entry.find("99"), std::string::npos);
    }
}

namespace {

// Gives its text, then fails the next read as a broken disk or pipe does.
class FailingAfter : public std::streambuf {
  public:
    explicit FailingAfter(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    int_type underflow() override { throw std::system_error(EIO, std::generic_category()); }

  private:
    std::string text_;
};

}  // namespace

// What goes wrong in reading a script is "line L: WHAT" and status 2, not the end of a
// script that ran: a read that fails and a line longer than 64 KiB. A line of 64 KiB
// is still read.
TEST(DriverCommands, ReadingErrorsNameTheLineAndStopTheRun) {
    const size_t most = headless::ScriptLines::maxLineBytes;
    struct Case {
        const char* what;
        std::string script;
        bool failsAtTheEnd;
        int status;
        std::string err;
    } cases[] = {
        {"a read that fails after two lines", "tap 1 1\ndump\n", true, 2,
         "line 3: cannot read the script: Input/output error\n"},
        {"a read that fails inside a line", "tap 1 1\ndu", true, 2,
         "line 2: cannot read the script: Input/output error\n"},
        {"a line over the limit", "tap 1 1\n" + std::string(most + 1, ' ') + "\ndump\n", false, 2,
         "line 2: longer than 65536 bytes\n"},
        {"a line without end", "tap 1 1\n" + std::string(4 * most, 'x'), false, 2,
         "line 2: longer than 65536 bytes\n"},
        {"a line at the limit", "tap 1 1\ndump" + std::string(most - 4, ' ') + "\ndump", false, 0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pad pad;
        FailingAfter failing(c.script);
        std::istringstream plain(c.script);
        std::istream in(c.failsAtTheEnd ? static_cast<std::streambuf*>(&failing) : plain.rdbuf());
        std::ostringstream out, err;
        EXPECT_EQ(pad.driver.run(in, out, err), c.status);
        EXPECT_EQ(err.str(), c.err);
        EXPECT_EQ(pad.log, (std::vector<std::string>{"began 1 1", "ended 1 1", "tap 1 1"}));
        const std::string printed = out.str();
        const auto dumps = std::count(printed.begin(), printed.end(), '\n');
        EXPECT_EQ(dumps, c.status == 0 ? 2 : c.script.starts_with("tap 1 1\ndump\n") ? 1 : 0);
    }
}

// An error line quotes at most 80 characters of what the script said, with control
// bytes escaped: a huge word or a terminal's escape sequence stays one short line.
TEST(DriverCommands, ErrorLinesQuoteLittleAndEscapeControlBytes) {
    struct Case {
        std::string line;
        std::string err;
    } cases[] = {
        {"\x1b[2Jjump 1 2", "line 1: unknown command \"\\x1b[2Jjump\"\n"},
        {std::string(60000, 'w'), "line 1: unknown command \"" + std::string(80, 'w') + "...\"\n"},
        {"tap 1 \x07", "line 1: \"\\x07\" is not a number\n"},
        {"key \xff\xfe",
         "line 1: unknown key \"\\xff\\xfe\" (back, escape, enter, backspace, pageup, pagedown, 0 "
         "to 9)\n"},
        {"dump \"now\"", "line 1: \"dump\" takes: dump\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        Pad pad;
        EXPECT_EQ(pad.run(c.line).err, c.err);
    }
}

// wait advances virtual time in whole frames of 1/30 s; what is left over counts towards
// the next wait.
TEST(DriverCommands, WaitAdvancesTheClockInFrames) {
    struct Case {
        std::vector<double> waits;
        bool fired;  // a timer due at 100 ms
    } cases[] = {
        {{99}, false},
        {{100}, true},
        {{99, 1}, true},
        {{50, 49.9}, false},
        {{33.3, 33.3, 33.4}, true},
        {{0, 0, 0}, false},
        {{1000}, true},
    };
    for (const Case& c : cases) {
        Pad pad;
        bool fired = false;
        pad.board.engine().clock().timer(100, [&] { fired = true; });
        std::string script;
        double total = 0;
        for (double w : c.waits) {
            script += "wait " + num(w) + "\n";
            total += w;
        }
        const Pad::Run r = pad.run(script + "dump\n");
        EXPECT_EQ(fired, c.fired) << script;
        const auto dump = nlohmann::json::parse(r.out);
        EXPECT_NEAR(dump["time"].get<double>(), total, 1e-9) << script;
    }
}

// The back key on a screen that does not handle it ends the app: the run stops there
// with status 0.
TEST(DriverCommands, TheSystemBackActionEndsTheRun) {
    enginetest::Board board;
    headless::Driver driver(board.engine(), {});
    std::istringstream in("wait 100\nkey back\ndump\njump\n");
    std::ostringstream out, err;
    EXPECT_EQ(driver.run(in, out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

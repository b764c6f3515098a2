// The rooms' hints, each in its plan: a hint for every room, and none that gives the answer
// away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "rooms/framework/roomkeys.h"
#include "rooms/rooms.h"

namespace {

// The words and numbers of a text, lower case: "Enter 3, then OK." -> {"enter", "3", "then", "ok"}.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    return out;
}

}  // namespace

// Every room of the table has a hint of its own, a finished sentence; any other number has
// none.
TEST(SkeletonHint, EveryRoomHasItsOwn) {
    std::set<std::string> seen;
    const int last = static_cast<int>(rooms::table().size());
    for (int room = 1; room <= last; ++room) {
        const std::string h = room::hintOf(room);
        EXPECT_FALSE(h.empty()) << room;
        EXPECT_TRUE(h.ends_with(".") || h.ends_with("?")) << room << ": " << h;
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(h.front()))) << room << ": " << h;
        EXPECT_TRUE(seen.insert(h).second) << room << " repeats another room's hint";
    }
    for (int room : {-1, 0, last + 1, last + 10}) EXPECT_EQ(room::hintOf(room), "") << room;
}

// A hint points the way; it never names the code or the word that opens the door.
TEST(SkeletonHint, NoHintGivesTheAnswer) {
    struct Case {
        int room;
        std::vector<std::string> answer;  // as the player would enter it, in words or digits
    } cases[] = {
        {1, {"3", "three"}},     {2, {"10", "ten"}},
        {4, {"lion"}},           {7, {"uae"}},
        {9, {"10", "ten", "x"}}, {16, {"64"}},
        {17, {"3", "three"}},    {19, {"11", "eleven"}},
        {21, {"321"}},           {31, {"13"}},
        {32, {"3321"}},          {37, {"2", "two"}},
        {38, {"12313"}},         {39, {"28"}},
        {43, {"egoz"}},          {44, {"210", "10"}},
        {45, {"brazil"}},        {46, {"holiday", "oliday"}},
        {47, {"07", "35"}},      {48, {"900"}},
        {49, {"15", "fifteen"}}, {50, {"132"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> words = tokens(room::hintOf(c.room));
        for (const std::string& a : c.answer) {
            EXPECT_EQ(std::find(words.begin(), words.end(), a), words.end())
                << "room " << c.room << " gives away \"" << a << "\": " << room::hintOf(c.room);
        }
    }
}

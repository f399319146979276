// Parameterised capabilities expand exactly as tparm expands them, by either of their ways, and
// a simple one counts the length of its expansion without expanding it.
#include "screen/terminal/terminal_caps.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

// term.h declares a global "struct screen", which would clash with this project's namespace.
#define screen ncurses_screen
#include <term.h>
#undef screen

namespace screen {
namespace {

std::string expandedByTparm(const std::string& pattern, int p1, int p2) {
    const char* s = tiparm(const_cast<char*>(pattern.c_str()), p1, p2);
    return s == nullptr ? std::string() : withoutPadding(s);
}

void expectSameAsTparm(const std::string& pattern) {
    SCOPED_TRACE(pattern);
    const ParamCap cap(pattern);
    for (int p1 : {-12, 0, 1, 7, 9, 10, 24, 79, 99, 100, 255, 1000, 12345}) {
        for (int p2 : {0, 1, 9, 10, 79, 99, 100}) {
            const std::string expected = expandedByTparm(pattern, p1, p2);
            ASSERT_EQ(cap(p1, p2), expected) << p1 << ", " << p2;
            if (cap.simple()) {
                ASSERT_EQ(cap.length(p1, p2), static_cast<int>(expected.size()))
                    << p1 << ", " << p2;
            }
        }
    }
}

// The moves and rep of the common terminals take the quick way; what it cannot do is left to
// tparm.
TEST(ParamCap, TakesTheQuickWayForMovesAndRepeats) {
    for (const char* pattern : {"\033[%i%p1%d;%p2%dH", "%p1%c\033[%p2%{1}%-%db", "\033[%p1%dG"}) {
        EXPECT_TRUE(ParamCap(pattern).simple()) << pattern;
    }
    for (const char* pattern : {"\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m",
                                "\033[%p1%02dH", "\033[%p1%{1}%*%dH"}) {
        EXPECT_FALSE(ParamCap(pattern).simple()) << pattern;
    }
}

TEST(ParamCap, ExpandsEveryTerminalsSequencesAsTparmDoes) {
    const std::vector<std::string> unusual = {
        "\033[%i%p1%d;%p2%dH",  // the usual cup
        "\033[%p2%d;%p1%dH",    // parameters the other way round, no increment
        "\033[%i%p1%d;%p2%dH$<5>",
        "$<2>\033[%p1%dC$<3/>",
        "100%%: %p1%d%%",
        "\033[%p1%d;%p1%dr",       // one parameter twice
        "\033[%p1%i%d;%p2%dH",     // %i after a parameter: tparm's own way
        "\033[%i%i%p1%d;%p2%dH",   // two increments
        "\033[%p1%02dH",           // a width: tparm's own way
        "\033[%p1%{1}%+%dH",       // a constant added
        "%p1%c\033[%p2%{1}%-%db",  // rep: a character, a constant taken away
        "\033[%p1%{12}%-%d;%p2%{100}%+%dH",
        "\033[%p1%{1}%*%dH",  // other arithmetic: tparm's own way
        "\033[%p1%{1%-%dH",   // an unclosed constant
        "\033[%p1%{}%-%dH",   // an empty one
        "\033[%p1%{1}%dH",    // a constant left on the stack
        "\033[%p1%d",
        "\033[%",  // a trailing % is left to tparm
        "\033[H",
    };
    for (const std::string& pattern : unusual) expectSameAsTparm(pattern);
    for (const char* term :
         {"xterm-256color", "tmux-256color", "screen", "linux", "vt100", "vt52", "ansi", "wy50"}) {
        SCOPED_TRACE(term);
        int status = 0;
        if (setupterm(term, STDOUT_FILENO, &status) != 0) continue;  // not installed here
        std::vector<std::string> patterns;
        for (const char* name : {"cup", "hpa", "vpa", "cuf", "cub", "cud", "cuu", "csr", "indn",
                                 "rin", "rep", "setaf", "setab", "ech"}) {
            const char* s = tigetstr(name);
            if (s != nullptr && s != reinterpret_cast<char*>(-1)) patterns.emplace_back(s);
        }
        del_curterm(cur_term);
        for (const std::string& pattern : patterns) expectSameAsTparm(pattern);
    }
}

}  // namespace
}  // namespace screen

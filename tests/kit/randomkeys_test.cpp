/*
 * Tests the helpers of the random-key driver directly, then runs the driver on tiny programs that
 * misbehave at a chosen key. The failure text must name the fault that was planted, so a run
 * failing for another reason does not pass.
 */
#include "randomkeys.h"

#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "pc.h"

namespace hl = pc::headless;
using pc::Bytes;

TEST(RandomKeys, NonNumbersAreWordsOfTheirOwn) {
    // Offsets count bytes from 0. Digits do not join a word, so "1inf2" is found at 1, while bytes
    // from 0x80 up count as letters.
    struct Case {
        Bytes text;
        size_t at;
    } cases[] = {
        {"X(3) = nan mm", 7},
        {"Y =  -inf", 6},
        {"NaN", 0},
        {"INF", 0},
        {"Information", Bytes::npos},
        {"Banane", Bytes::npos},
        {"infam", Bytes::npos},
        {"Seinf", Bytes::npos},
        {"1inf2", 1},
        {"\x84inf", Bytes::npos},  // ä before it: part of a word
        {"na", Bytes::npos},
        {"", Bytes::npos},
    };
    for (const auto& c : cases) EXPECT_EQ(randomkeys::detail::NonNumber(c.text), c.at) << c.text;
}

TEST(RandomKeys, PrintedTextLeavesOutTheDots) {
    // The three data bytes spell "nan" but are dots. The skip ends on the last of them, so the CR
    // LF behind the line stays in the text.
    const Bytes dots("\x1b*\0\x03\0nan\r\n", 10);
    EXPECT_EQ(randomkeys::detail::PrintedText("a" + dots + "b"), "a\r\nb");
}

TEST(RandomKeys, SameSeedSameKeys) {
    const randomkeys::Profile prof;
    EXPECT_EQ(randomkeys::detail::Script(prof, 7), randomkeys::detail::Script(prof, 7));
    EXPECT_NE(randomkeys::detail::Script(prof, 7), randomkeys::detail::Script(prof, 8));
}

// Small programs that fail at a key: what the driver says of them.
TEST(RandomKeys, FaultsItCatches) {
    auto fresh = [](bool mono) { hl::reset(mono); };
    // reads keys until the given key, then does the fault
    auto until = [](char key, const std::function<void()>& fault) {
        // Key and fault are copied, since the returned body outlives this call. Its loop has no
        // exit of its own: it ends when the script runs out or the fault throws.
        return [key, fault] {
            for (;;)
                if (pc::waitKey() == Bytes(1, key)) fault();
        };
    };
    struct Case {
        const char* what;
        std::function<void()> body;
        const char* says;  // "" when it survives
    } cases[] = {
        {"keys read and shown", until('\0', [] {}), ""},
        {"a printout", until('4', [] { pc::lprintLine("X = 12 mm"); }), ""},
        {"an escaped error", until('4', [] { pc::raise(11); }), "run-time error 11 escaped"},
        {"an escaped exception", until('4', [] { throw std::runtime_error("oops"); }), "exception escaped: oops"},
        {"nan on the screen", until('3', [] { pc::printAt(5, 1, "L = nan"); }), "\"L = nan"},
        {"inf on the printer", until('4', [] { pc::lprintLine("L = -inf mm"); }), "printed \"L = -inf mm"},
        {"a cut bit-image line", until('5', [] { pc::lprint(Bytes("\x1b*\0\x09\0abc\r\n", 10)); }),
         "printer: bit-image line of 9 bytes"},
        {"an unknown escape", until('5', [] { pc::lprint(
                                                  "\x1b" "Q"); }), "printer: unknown escape ESC 0x51"},
    };
    for (const auto& c : cases) {
        // Four seeds cover colour (1, 3) and monochrome (2, 4) and stay below 5, the first seed at
        // which Survives makes the printer fail.
        auto r = randomkeys::Survives(fresh, c.body, {.seeds = 4, .keys = 200});
        if (*c.says == '\0') {
            EXPECT_TRUE(r) << c.what;
        } else {
            EXPECT_FALSE(r) << c.what;
            EXPECT_NE(std::string(r.message()).find(c.says), std::string::npos) << c.what << ": " << r.message();
        }
    }
}

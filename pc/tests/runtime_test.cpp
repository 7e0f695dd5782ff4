/*
 * Checks the number, text, arithmetic and code page helpers of pc.h against tables of inputs with
 * their exact results or error numbers. The helpers are called directly with values and report
 * faults by throwing pc::RunError, so no machine has to be reset first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "pc.h"

using pc::Bytes;

TEST(NumText, ShortestSingleText) {
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {300, " 300"},
        {0, " 0"},
        {-0.0f, " 0"},
        {-5, "-5"},
        {12.5f, " 12.5"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        {1.0f / 3, " .3333333"},
        {939.34f, " 939.34"},
        {3.14159f, " 3.14159"},
        {1e7f, " 10000000"},
        {0.001f, " .001"},
        {123456.7f, " 123456.7"},
    };
    // The first place belongs to the sign, a blank unless the value is negative, and negative zero
    // counts as zero. A zero in front of the point is dropped, and 1/3 shows that seven digits are
    // kept.
    for (auto& c : cases) EXPECT_EQ(pc::numText(c.v), c.text) << c.v;
}

TEST(NumValue, ReadsLikeTheFieldEditor) {
    struct Case {
        const char* text;
        float v;
    } cases[] = {
        {" 300", 300}, {"300...", 300}, {"12.5..", 12.5f}, {"1,5...", 1}, {"//....", 0}, {"......", 0}, {"-5....", -5},
        {"+7", 7},     {"1.2.3", 1.2f}, {"1-2", 1},        {".5", 0.5f},  {"1 2", 12},   {"", 0},
    };
    // Reading stops at the first character that cannot go on with the number: the second point in
    // "300..." or the comma in "1,5...". Blanks are skipped, so "1 2" is 12, and text without a
    // number gives 0.
    for (auto& c : cases) EXPECT_FLOAT_EQ(pc::numValue(c.text), c.v) << c.text;
}

TEST(Rounding, HalvesToEvenAndOverflow) {
    EXPECT_EQ(pc::cint(17.5), 18);
    EXPECT_EQ(pc::cint(16.5), 16);
    EXPECT_EQ(pc::cint(-2.5), -2);
    EXPECT_EQ(pc::cint(32767.4), 32767);
    // The range is checked after rounding: 32767.4 still becomes 32767, while 32767.5 would become
    // 32768, which no 16-bit integer holds.
    EXPECT_THROW(pc::cint(32767.5), pc::RunError);
    EXPECT_THROW(pc::cint(-40000), pc::RunError);
    // For negative values the two part ways: intPart goes down to the next integer, fixPart cuts
    // towards zero.
    EXPECT_EQ(pc::intPart(-1.5f), -2);
    EXPECT_EQ(pc::fixPart(-1.5f), -1);
}

TEST(Using, Templates) {
    using pc::usingText;
    EXPECT_EQ(usingText("Kante ##/# : ##### mm", {3.0, 1.0, 939.34}), "Kante  3/1 :   939 mm");
    EXPECT_EQ(usingText("###.#", {40.0}), " 40.0");
    // Halves go away from zero here, unlike in cint: -4.25 gives -4.3 and 2.5 gives 3. The 1.15
    // below must give 1.2 although the nearest double lies just under 1.15.
    EXPECT_EQ(usingText("###.#", {-4.25}), " -4.3");
    EXPECT_EQ(usingText("##.##", {0.5}), " 0.50");
    EXPECT_EQ(usingText(".##", {0.5}), ".50");
    EXPECT_EQ(usingText("##", {2.5}), " 3");
    // A number too wide for its field is printed whole behind a percent sign, not cut.
    EXPECT_EQ(usingText("##", {123.0}), "%123");
    EXPECT_EQ(usingText("#.#", {1.15}), "1.2");
    EXPECT_EQ(usingText("#.#", {-0.01}), "0.0");
    // the sign takes the only integer place, so the zero in front of the point goes
    EXPECT_EQ(usingText("#.#", {-0.5}), "-.5");
    EXPECT_EQ(usingText("#.##", {-0.25}), "-.25");
    EXPECT_EQ(usingText("##.#", {-0.5}), "-0.5");
    EXPECT_EQ(usingText(".#", {-0.5}), "%-.5");
    EXPECT_EQ(usingText("#", {-0.4}), "0");
    EXPECT_EQ(usingText("#", {-1.0}), "%-1");
    // A text field is as wide as the backslashes and what stands between them, here 14: the seven
    // characters are padded with seven blanks.
    EXPECT_EQ(usingText(" ##   \\            \\", {3.0, Bytes("St 37-2")}), "  3   St 37-2       ");
    EXPECT_EQ(usingText("\\  \\", {Bytes("abcdef")}), "abcd");
    // With the values used up, the output stops at the next field, but the text in front of that
    // field still appears.
    EXPECT_EQ(usingText("A=## B=##", {1.0}), "A= 1 B=");
    EXPECT_THROW(usingText("##", {Bytes("x")}), pc::RunError);
}

TEST(Arithmetic, FaultsAreRunErrors) {
    auto number = [](auto f) {
        try {
            f();
        } catch (const pc::RunError& e) {
            return e.number;
        }
        return 0;
    };
    EXPECT_EQ(number([] { pc::fdiv(1, 0); }), 11);
    EXPECT_EQ(number([] { pc::fsqrt(-1); }), 5);
    EXPECT_EQ(number([] { pc::fdiv(1e30f, 1e-30f); }), 6);
    EXPECT_EQ(number([] { pc::facos(1.5f); }), 5);
    EXPECT_FLOAT_EQ(pc::fsqrt(4), 2);
}

TEST(CodePage, RoundTripAndGlyphs) {
    // The literal is split because a hex escape takes in every hex digit that follows, the e
    // included.
    EXPECT_EQ(pc::cp("für Maße"), Bytes("f\x81r Ma\xe1" "e"));
    EXPECT_EQ(pc::utf8(Bytes("\xda\xc4\xbf")), "┌─┐");
    EXPECT_EQ(pc::utf8(Bytes("\x1b\x07\x0d", 3)), "←•♪");
    for (int c = 0; c < 256; ++c) EXPECT_GE(std::string(pc::glyph(static_cast<unsigned char>(c))).size(), 1u);
}

TEST(NumberTexts, ValuesWithoutANumberTextAreOverflows) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    for (float v : {inf, -inf, nan}) {
        EXPECT_THROW(pc::numText(v), pc::RunError) << v;
        EXPECT_THROW(pc::numItem(v), pc::RunError) << v;
    }
    for (double v : {1e39, -1e300, static_cast<double>(inf), static_cast<double>(nan)}) {
        try {
            pc::usingText("#####", {v});
            ADD_FAILURE() << v;
        } catch (const pc::RunError& e) {
            EXPECT_EQ(e.number, pc::ErrOverflow) << v;
        }
    }
    // Just below the largest single, about 3.4028e38, a value still has a text; 1e39 above is past
    // it.
    EXPECT_EQ(pc::usingText("##", {3.4e38}), "%340000000000000000000000000000000000000");
}

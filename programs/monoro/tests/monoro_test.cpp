#include <gtest/gtest.h>

#include "headless.h"
#include "monoro/monoro.h"

namespace hl = pc::headless;

// Only both display bits make a monochrome display; its path clears the program data.
TEST(Monoro, MonochromeNeedsBothDisplayBits) {
    struct Case {
        uint16_t word;
        bool mono;
    } cases[] = {{0x0030, true},  {0xFFFF, true},  {0x4031, true},  {0x0020, false},
                 {0x0010, false}, {0x0000, false}, {0xFFCF, false}, {0xFFEF, false}};
    for (auto c : cases) {
        hl::reset();
        hl::setEquipmentWord(c.word);
        monoro::Program p;
        auto r = hl::run([&] { monoro::StartDriver(p); });
        EXPECT_TRUE(r.returned) << std::hex << c.word;
        EXPECT_EQ(r.startedProgram, "") << std::hex << c.word;
        EXPECT_EQ(p.EquipmentWord, c.mono ? 0 : c.word) << std::hex << c.word;
    }
}

// On either display it ends by itself, starts nothing (not the menu either) and leaves no trace.
TEST(Monoro, EndsQuietlyOnBothDisplays) {
    for (bool mono : {true, false}) {
        hl::reset(mono);
        const auto before = hl::screen();
        monoro::Program p;
        auto r = hl::run([&] { monoro::StartDriver(p); });
        EXPECT_TRUE(r.returned) << mono;
        EXPECT_EQ(r.startedProgram, "") << mono;
        EXPECT_FALSE(r.scriptExhausted) << mono;
        const auto after = hl::screen();
        EXPECT_EQ(after.chars, before.chars) << mono;
        EXPECT_EQ(after.mode, 0) << mono;
        EXPECT_EQ(hl::beeps(), 0) << mono;
        EXPECT_TRUE(hl::printer().empty()) << mono;
        EXPECT_TRUE(hl::waits().empty()) << mono;
    }
}

#include <gtest/gtest.h>

#include "headless.h"
#include "monoro.h"

namespace hl = pc::headless;

TEST(Monoro, MonochromeNeedsBothDisplayBits) {
    struct Case {
        uint16_t word;
        bool mono;
    } cases[] = {{0x0030, true}, {0xFFFF, true}, {0x0020, false}, {0x0010, false},
                 {0x0000, false}, {0xFFCF, false}, {0x4031, true}};
    for (auto c : cases) EXPECT_EQ(monoro::MonochromeDisplay(c.word), c.mono) << std::hex << c.word;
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
        // the monochrome path clears the program data before it would hand over
        EXPECT_EQ(p.EquipmentWord, mono ? 0 : 0x0020) << mono;
    }
}

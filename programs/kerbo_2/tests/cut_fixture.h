// What the tests of the conical cuts share: their keys, menu and messages, and the check of the
// developed strips against space; runs, screens and printer lines come from the test kit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "headless.h"
#include "kerbo_2/development.h"
#include "testing.h"

namespace cut_test {

namespace hl = pc::headless;

inline const pc::Bytes Enter = pc::key::Enter;
inline const pc::Bytes Home = pc::key::Home;

// The menu's entries, as UTF-8.
inline const char* const MenuEntries[] = {
    "Neuen Übergang berechnen         ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
    "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
    "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )",
};
inline const pc::Bytes NoDevelopment = "Keine geschlossene Abwicklung möglich !!!";
inline const pc::Bytes LsTooSmall = "*** Fehler *** (LS zu klein)";
inline const pc::Bytes Up = pc::key::Up, End = pc::key::End;

using MenuCheck = std::function<void(const hl::Screen&)>;

// The screens after 2, 3, 4, 5, 7 and Up at a menu with nothing computed: the menu each time
// (checked by ExpectMenu), the key echoed, 0 for one that is no choice.
inline void ExpectChoicesRefused(const MenuCheck& ExpectMenu) {
    const auto& w = hl::waits();
    ASSERT_EQ(w.size(), 6u);
    for (size_t k = 1; k < w.size(); ++k) {
        ExpectMenu(w[k]);
        EXPECT_EQ(w[k].text(21, 55, 3), " " + pc::Bytes(1, "23450"[k - 1]) + " ") << k;
    }
}

// Back at the menu (checked by ExpectMenu) with nothing computed: the 2 typed last refused.
template <class Program>
void ExpectNothingComputedAtMenu(const Program& p, const MenuCheck& ExpectMenu) {
    EXPECT_EQ(p.ResultsReady, "");
    ExpectMenu(hl::screen());
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 2 ");
}

// A run-time error shown (its beep, its pause after the banner's), then the menu with nothing
// computed.
template <class Program>
void ExpectRunErrorThenMenu(const Program& p, const MenuCheck& ExpectMenu) {
    EXPECT_EQ(hl::beeps(), 1);
    EXPECT_EQ(hl::pauses(), 2);  // the banner's, then the error display's
    ExpectNothingComputedAtMenu(p, ExpectMenu);
}

// The screens after a computation without a closed development, a key for its message, then 2,
// 3, 4 and 5: the message, then the menu each time with the choices refused.
inline void ExpectNoDevelopmentThenRefusals(const MenuCheck& ExpectMenu) {
    const auto& w = hl::waits();
    const hl::Screen& message = w[w.size() - 5];  // the key that ends the message
    EXPECT_EQ(message.text(12, 20, 41), pc::cp(NoDevelopment));
    EXPECT_EQ(message.text(13, 20, 38), pc::cp(" ---> VS, DZ oder DELTA kleiner wählen"));
    EXPECT_EQ(message.text(23, 30, 21), pc::cp("Bitte Taste drücken !"));
    for (size_t k = w.size() - 3; k < w.size(); ++k) ExpectMenu(w[k]);
    EXPECT_EQ(hl::screen().text(21, 55, 3), " 5 ");
}

// The message beside a form field (row, column), blank to at least 20 places; an empty one is
// no message at all.
inline void ExpectFieldMessage(const hl::Screen& s, int row, int col, const pc::Bytes& message,
                               const std::string& What) {
    const int n = static_cast<int>(std::max<size_t>(message.size(), 20));
    EXPECT_EQ(s.text(row, col, n), message + pc::Bytes(n - message.size(), ' ')) << What;
}

inline const pc::Bytes FF = "\x0c";

inline float Dist3(const kerbo_2::SpacePoints& p, int i, const kerbo_2::SpacePoints& q, int j) {
    return std::sqrt((p.x(i) - q.x(j)) * (p.x(i) - q.x(j)) + (p.y(i) - q.y(j)) * (p.y(i) - q.y(j)) +
                     (p.z(i) - q.z(j)) * (p.z(i) - q.z(j)));
}

inline float Dist2(float ax, float ay, float bx, float by) { return std::hypot(ax - bx, ay - by); }

// Every side of the two triangles of each strip j (cut j, rim j, cut j + 1 and cut j + 1, rim j,
// rim j + 1) and the other diagonal as well are as long in the plane as in space. What tells the
// inputs in the messages.
inline void ExpectStripSidesAsInSpace(const kerbo_2::StripWork& w, const std::string& What) {
    for (int j = 0; j < w.n; ++j) {
        struct Side {
            const char* name;
            float space, plane;
        } sides[] = {
            {"generator j", Dist3(w.Cut3, j, w.Rim3, j),
             Dist2(w.FineCutX(j), w.FineCutY(j), w.FineRimX(j), w.FineRimY(j))},
            {"generator j+1", Dist3(w.Cut3, j + 1, w.Rim3, j + 1),
             Dist2(w.FineCutX(j + 1), w.FineCutY(j + 1), w.FineRimX(j + 1), w.FineRimY(j + 1))},
            {"cut edge", Dist3(w.Cut3, j, w.Cut3, j + 1),
             Dist2(w.FineCutX(j), w.FineCutY(j), w.FineCutX(j + 1), w.FineCutY(j + 1))},
            {"rim edge", Dist3(w.Rim3, j, w.Rim3, j + 1),
             Dist2(w.FineRimX(j), w.FineRimY(j), w.FineRimX(j + 1), w.FineRimY(j + 1))},
            {"diagonal", Dist3(w.Cut3, j, w.Rim3, j + 1),
             Dist2(w.FineCutX(j), w.FineCutY(j), w.FineRimX(j + 1), w.FineRimY(j + 1))},
            {"other diagonal", Dist3(w.Cut3, j + 1, w.Rim3, j),
             Dist2(w.FineCutX(j + 1), w.FineCutY(j + 1), w.FineRimX(j), w.FineRimY(j))},
        };
        for (const Side& s : sides) EXPECT_NEAR(s.plane, s.space, 0.05) << s.name << " of strip " << j << What;
    }
}

}  // namespace cut_test

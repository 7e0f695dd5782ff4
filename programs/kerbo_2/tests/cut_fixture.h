// What the tests of the conical cuts share: keys, runs on the headless machine, reading its
// screen and its printer, and the check of the developed strips against space.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kerbo_2/development.h"
#include "headless.h"
#include "keyscript.h"
#include "tempfolder.h"
#include "testing.h"

namespace cut_test {

namespace hl = pc::headless;

inline const pc::Bytes Enter = pc::key::Enter;
inline const pc::Bytes Home = pc::key::Home;
using keyscript::Times;

// The menu's entries, as UTF-8.
inline const char* const MenuEntries[] = {
    "Neuen Übergang berechnen         ( 1 )", "Abwicklungsgrafiken betrachten   ( 2 )",
    "Berechnungsergebnisse ansehen    ( 3 )", "Berechnungsergebnisse ausdrucken ( 4 )",
    "Bilder ausdrucken                ( 5 )", "Programm beenden                 ( 6 )",
};
inline const pc::Bytes NoDevelopment = "Keine geschlossene Abwicklung möglich !!!";
inline const pc::Bytes LsTooSmall = "*** Fehler *** (LS zu klein)";
inline const pc::Bytes Up = pc::key::Up, End = pc::key::End;

// A fresh machine running Body on the given keys; the material list from the build.
inline hl::Result RunFresh(const pc::Bytes& keys, bool mono, const std::function<void()>& Body) {
    freshStart(mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::keys(keys);
    return hl::run(Body);
}

// Runs one routine on the machine as it is, with more keys; returns the index of its first wait.
template <class F>
size_t Then(const pc::Bytes& keys, F f) {
    const size_t first = hl::waits().size();
    hl::keys(keys);
    hl::run(f);
    return first;
}

// The screen when key k was read: 0 is the first key.
inline const hl::Screen& At(size_t k) { return hl::waits().at(k); }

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

// The screen shows the text (UTF-8 here) at row, column.
inline ::testing::AssertionResult Shows(const hl::Screen& s, int row, int col, const std::string& utf8) {
    const pc::Bytes t = pc::cp(utf8), there = s.text(row, col, static_cast<int>(t.size()));
    if (there == t) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ": \"" << pc::utf8(there) << "\"";
}

// The message beside a form field (row, column), blank to at least 20 places; an empty one is
// no message at all.
inline void ExpectFieldMessage(const hl::Screen& s, int row, int col, const pc::Bytes& message, const std::string& What) {
    const int n = static_cast<int>(std::max<size_t>(message.size(), 20));
    EXPECT_EQ(s.text(row, col, n), message + pc::Bytes(n - message.size(), ' ')) << What;
}

// A fresh machine running Body on the given keys with no program files beside it, so that
// starting one fails; the material list from the build.
inline hl::Result RunWithoutPrograms(const pc::Bytes& keys, const std::function<void()>& Body) {
    TempFolder empty;
    freshStart();
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::setProgramFolder(empty.str());
    hl::keys(keys);
    return hl::run(Body);
}

// The printer's output cut at CR LF; a rest without one is the last line.
inline std::vector<pc::Bytes> PrinterLines() {
    std::vector<pc::Bytes> lines;
    const pc::Bytes& out = hl::printer();
    size_t at = 0;
    for (size_t end = out.find("\r\n"); end != pc::Bytes::npos; at = end + 2, end = out.find("\r\n", at))
        lines.push_back(out.substr(at, end - at));
    if (at < out.size()) lines.push_back(out.substr(at));
    return lines;
}

inline const pc::Bytes FF = "\x0c";

// The printer's lines, the reset at the start left out.
inline std::vector<pc::Bytes> LinesAfterReset() {
    std::vector<pc::Bytes> lines = PrinterLines();
    if (!lines.empty() && lines[0].substr(0, 2) == "\x1b@") lines[0] = lines[0].substr(2);
    return lines;
}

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

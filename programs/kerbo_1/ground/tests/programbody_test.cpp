// The program body on a stub program: its hooks only log that they ran, and the keys they take
// tell them what to do, so that every way through the menu is a key script.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "kerbo_1/ground/menustate.h"
#include "kerbo_1/ground/orderdata.h"
#include "kerbo_1/ground/programbody.h"
#include "testing.h"

namespace key = pc::key;
using pc::Bytes;

namespace {

const Bytes End = key::End;

// The form clears the screen and takes one key: End leaves it, "r" raises a run-time error in it,
// any other key is accepted input and added to the order number, so that what a clearing leaves
// shows. The computation fails on an input ending in "f" and raises a run-time error on one ending
// in "x". Choices 2 to 5 take one key each, "r" raising a run-time error; the view waits in
// graphics mode.
struct Stub : ground::MenuState, ground::OrderData {};

struct Options {
    bool clearingQuestion = true;
    bool textModeAfterClearing = false;
    bool picturesFirst = true;
    bool setUpHook = true;
    bool halvesPlaces = false;  // the menu places of the two-half programs
    Bytes menuProgram = "lenkpult";
};

constexpr float StubPi = 3.1416f;

struct BodyRun {
    Stub p;
    std::string log;  // the hooks in the order they ran
    hl::Result result;
    int titleCol = 15, promptRow = 20, echoCol = 54;
};

void TakeKeyOrRaise() {
    if (pc::waitKey() == "r") pc::raise(pc::ErrDivisionByZero);
}

BodyRun RunBody(const Bytes& keys, const Options& o = {}, bool programsThere = true) {
    BodyRun r;
    auto log = [&](const char* hook) { r.log += (r.log.empty() ? "" : " ") + std::string(hook); };
    ground::ProgramBody b{
        "Stub title one", "Stub title two", {"Entry 1", "Entry 2", "Entry 3", "Entry 4", "Entry 5", "Entry 6"}};
    if (o.halvesPlaces) {
        b.FirstEntryRow = 8, b.RuleRow = 19, b.PromptRow = 21, b.EchoCol = 55, b.TitleCol = 8;
        r.titleCol = 8, r.promptRow = 21, r.echoCol = 55;
    }
    b.Pi = StubPi;
    b.MenuProgram = o.menuProgram;
    b.ClearingQuestion = o.clearingQuestion;
    b.TextModeAfterClearing = o.textModeAfterClearing;
    b.PicturesFirst = o.picturesFirst;
    b.ClearProgramData = [&] {
        log("clear");
        r.p = Stub{};
        ClearSharedBlock();
    };
    if (o.setUpHook) b.SetUp = [&] { log("setup"); };
    b.EnterSystemData = [&] {
        log("form");
        r.p.InputState = ground::state::InputCompleted;
        pc::cls();
        const Bytes k = pc::waitKey();
        if (k == key::End) {
            r.p.InputState = ground::state::NoInput;
            return;
        }
        if (k == "r") pc::raise(pc::ErrDivisionByZero);
        r.p.OrderNo += k;
    };
    b.ComputeDevelopment = [&] {
        log("compute");
        const char last = r.p.OrderNo.empty() ? ' ' : r.p.OrderNo.back();
        if (last == 'x') pc::raise(pc::ErrDivisionByZero);
        return last != 'f';
    };
    b.ViewPictures = [&] {
        log("view");
        pc::screenMode(2);
        TakeKeyOrRaise();
        SetTextMode();
    };
    b.ShowResults = [&] {
        log("results");
        TakeKeyOrRaise();
    };
    b.PrintPictures = [&] {
        log("printPictures");
        TakeKeyOrRaise();
    };
    b.PrintResults = [&] {
        log("printResults");
        TakeKeyOrRaise();
    };
    const auto body = [&] { ground::RunProgramBody(r.p, b); };
    r.result = programsThere ? kit::RunFresh(keys, false, body) : kit::RunWithoutPrograms(keys, body);
    return r;
}

// The clearing questions shown on the way.
int Questions() {
    int n = 0;
    for (const auto& w : hl::waits()) n += w.text(12, 22, 34) == pc::cp("Alte Systemdaten löschen (J/N) ? :");
    return n;
}

// The values every start and every clearing sets, on a colour display.
void ExpectSetUp(const Stub& p) {
    EXPECT_FLOAT_EQ(p.PI, StubPi);
    EXPECT_EQ(p.Display.FormFeed, 12);
    EXPECT_FLOAT_EQ(p.Display.BoxWidth, 450);
    EXPECT_EQ(DisplayColors.ColorFlag, 1);
}

void ExpectMenu(const BodyRun& r) {
    const auto s = hl::screen();
    EXPECT_EQ(s.text(2, r.titleCol, 14), "Stub title one");
    EXPECT_EQ(s.text(r.promptRow, 22, 32), pc::cp("Bitte wählen Sie (1/2/3/4/5/6) :"));
}

}  // namespace

TEST(ProgramBody, StartUpShowsTheBannerSetsUpAndDrawsTheMenuAtItsPlaces) {
    for (bool halves : {false, true}) {
        SCOPED_TRACE(halves);
        Options o;
        o.halvesPlaces = halves;
        auto r = RunBody("7", o);
        EXPECT_TRUE(r.result.scriptExhausted);
        EXPECT_EQ(r.log, "setup");
        EXPECT_EQ(hl::pauses(), 1);  // the banner's
        ASSERT_EQ(hl::waits().size(), 1u);
        const auto& menu = hl::waits().front();
        ExpectSetUp(r.p);
        EXPECT_EQ(r.p.InputState, ground::state::NoInput);
        EXPECT_EQ(r.p.ResultsReady, "");
        const int first = halves ? 8 : 7, rule = halves ? 19 : 18;
        EXPECT_EQ(menu.mode, 0);
        EXPECT_EQ(menu.text(2, r.titleCol, 14), "Stub title one");
        EXPECT_EQ(menu.text(3, r.titleCol, 14), "Stub title two");
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(menu.text(first + 2 * k - 2, 22, 7), "Entry " + std::to_string(k));
        EXPECT_EQ(menu.text(rule, 21, 39), Bytes(39, '_'));
        EXPECT_EQ(menu.cursorRow, r.promptRow);
        EXPECT_EQ(hl::screen().text(r.promptRow, r.echoCol, 3), " 0 ");
    }
}

// A new computation, with the hooks it ran, whether results may be viewed, the input state and
// the order number it leaves, the clearing questions on the way and the run-time errors shown.
TEST(ProgramBody, WaysThroughANewComputation) {
    struct Case {
        const char* what;
        Bytes keys;
        std::string log;
        bool ready;
        Bytes input, order;
        int questions, errors;
    } cases[] = {
        {"computed", "1a", "setup form compute", true, "0", "a", 0, 0},
        {"End leaves without a computation", "1" + End, "setup form", false, "77", "", 0, 0},
        {"no question after End", "1" + End + "1a", "setup form form compute", true, "0", "a", 0, 0},
        {"j clears",
         "1a" "1j" "b", "setup form compute clear setup form compute", true, "0", "b", 1, 0},
        {"J clears",
         "1a" "1J" "b", "setup form compute clear setup form compute", true, "0", "b", 1, 0},
        {"n keeps",
         "1a" "1n" "b", "setup form compute form compute", true, "0", "ab", 1, 0},
        {"N keeps",
         "1a" "1N" "b", "setup form compute form compute", true, "0", "ab", 1, 0},
        {"n, then End withdraws the results",
         "1a" "1n" + End, "setup form compute form", false, "77", "a", 1, 0},
        {"j, then End",
         "1a" "1j" + End, "setup form compute clear setup form", false, "77", "", 1, 0},
        {"a failed computation", "1f", "setup form compute", false, "0", "f", 0, 0},
        {"a failed computation withdraws the old results",
         "1a" "1n" "f", "setup form compute form compute", false, "0", "af", 1, 0},
        {"the question after a failed computation",
         "1f" "1n" "b", "setup form compute form compute", true, "0", "fb", 1, 0},
        {"a run-time error in the computation withdraws the results",
         "1a" "1n" "x", "setup form compute form compute", false, "0", "ax", 1, 1},
        {"a run-time error in the form withdraws the results",
         "1a" "1n" "r", "setup form compute form", false, "0", "a", 1, 1},
        {"the question after a run-time error in the form",
         "1r" "1n" "b", "setup form form compute", true, "0", "b", 1, 1},
        {"the question after a run-time error in the computation",
         "1x" "1j" "b", "setup form compute clear setup form compute", true, "0", "b", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = RunBody(c.keys);
        EXPECT_TRUE(r.result.scriptExhausted);
        EXPECT_EQ(r.log, c.log);
        EXPECT_EQ(r.p.ResultsReady, c.ready ? ground::state::ResultsReady : "");
        EXPECT_EQ(r.p.InputState, c.input);
        EXPECT_EQ(r.p.OrderNo, c.order);
        EXPECT_EQ(Questions(), c.questions);
        EXPECT_EQ(hl::beeps(), c.errors);
        EXPECT_EQ(hl::pauses(), 1 + c.errors);  // the banner's, then each error display's
        ExpectSetUp(r.p);
        ExpectMenu(r);
    }
}

// Before a computation, after End and after a failed one: keys 2 to 5 and any other key only
// write the prompt again, so that the echo of the key before stays, and run nothing.
TEST(ProgramBody, ViewsAndPrintoutsRefusedWithoutResults) {
    struct Case {
        Bytes before;
        std::string log;
    } cases[] = {
        {"", "setup"},
        {"1" + End, "setup form"},
        {"1f", "setup form compute"},
        {"1a" "1n" + End, "setup form compute form"},
        {"1a" "1n" "x", "setup form compute form compute"},
        {"1a" "1n" "r", "setup form compute form"},
    };
    for (bool halves : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.before);
            SCOPED_TRACE(halves);
            Options o;
            o.halvesPlaces = halves;
            auto r = RunBody(c.before + "2345" "7", o);
            EXPECT_EQ(r.log, c.log);
            const auto& w = hl::waits();
            ASSERT_GE(w.size(), 5u);
            const size_t first = w.size() - 5;
            for (size_t k = 1; k < 5; ++k) {
                EXPECT_EQ(w[first + k].text(r.promptRow, r.echoCol, 3), " " + Bytes(1, "2345"[k - 1]) + " ") << k;
                EXPECT_EQ(w[first + k].text(2, r.titleCol, 14), "Stub title one") << k;
                EXPECT_EQ(w[first + k].cursorRow, r.promptRow) << k;
            }
            EXPECT_EQ(hl::screen().text(r.promptRow, r.echoCol, 3), " 0 ");
            EXPECT_EQ(hl::screen().cursorRow, r.promptRow);  // the prompt written again after the 7
        }
    }
}

// Choices 2 to 5 once results exist, each run after the menu is drawn again; a run-time error in
// one keeps the results.
TEST(ProgramBody, ViewsAndPrintoutsOnceResultsExist) {
    struct Case {
        const char* what;
        bool picturesFirst;
        Bytes keys;
        std::string log;  // after "setup form compute"
        int mode;         // of the last screen
    } cases[] = {
        {"in order", true,
         "2k" "3k" "4k" "5k", "view results printPictures printResults", 0},
        {"4 and 5 swapped", false,
         "2k" "3k" "4k" "5k", "view results printResults printPictures", 0},
        {"each again", true,
         "3k" "3k" "2k" "2k", "results results view view", 0},
        {"a run-time error in a printout keeps the results", true,
         "4r" "4k", "printPictures printPictures", 0},
        {"the same swapped", false,
         "4r" "5r" "5k", "printResults printPictures printPictures", 0},
        {"a run-time error in the view: the menu on the graphics screen", true,
         "2r" "3k", "view results", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.picturesFirst = c.picturesFirst;
        auto r = RunBody("1a" + c.keys, o);
        EXPECT_TRUE(r.result.scriptExhausted);
        EXPECT_EQ(r.log, "setup form compute " + c.log);
        EXPECT_EQ(r.p.ResultsReady, ground::state::ResultsReady);
        EXPECT_EQ(hl::screen().mode, c.mode);
        ExpectMenu(r);
    }
}

// The body's options on the ways of a new computation.
TEST(ProgramBody, OptionsOfANewComputation) {
    Options noQuestion, noSetUp, textMode;
    noQuestion.clearingQuestion = false;
    noSetUp.setUpHook = false;
    textMode.textModeAfterClearing = true;
    struct Case {
        const char* what;
        Options options;
        Bytes keys;
        std::string log;
        Bytes order;
        int questions, mode;
    } cases[] = {
        {"without the question every input starts cleared", noQuestion,
         "1a" "1b", "setup clear setup form compute clear setup form compute", "b", 0, 0},
        {"without the question after End too", noQuestion, "1" + End + "1b",
         "setup clear setup form clear setup form compute", "b", 0, 0},
        {"without the question after a failure too", noQuestion,
         "1f" "1b", "setup clear setup form compute clear setup form compute", "b", 0, 0},
        {"no set-up hook", noSetUp,
         "1a" "1j" "b", "form compute clear form compute", "b", 1, 0},
        {"the clearing keeps the graphics screen",
         {},
         "1a" "2r" "1j" "b",
         "setup form compute view clear setup form compute",
         "b",
         1,
         2},
        {"the clearing sets the text mode again", textMode,
         "1a" "2r" "1j" "b", "setup form compute view clear setup form compute", "b", 1, 0},
        {"n keeps the graphics screen with that option too", textMode,
         "1a" "2r" "1n" "b", "setup form compute view form compute", "ab", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = RunBody(c.keys, c.options);
        EXPECT_TRUE(r.result.scriptExhausted);
        EXPECT_EQ(r.log, c.log);
        EXPECT_EQ(r.p.ResultsReady, ground::state::ResultsReady);
        EXPECT_EQ(r.p.OrderNo, c.order);
        EXPECT_EQ(Questions(), c.questions);
        EXPECT_EQ(hl::screen().mode, c.mode);
        ExpectSetUp(r.p);
    }
}

// Choice 6 clears all data and starts the program the body names, results or none; when that
// program cannot be started the data are set up again, the error is shown and the menu comes
// again, with no results to view.
TEST(ProgramBody, WayOut) {
    struct Case {
        const char* what;
        Bytes keys, menuProgram;
        bool programsThere, textMode;
        Bytes started;
        std::string log;
        int errors, mode;  // the run-time errors shown, the mode of the last screen
    } cases[] = {
        {"after a computation",
         "1a" "6", "lenkpult", true, false, "lenkpult", "setup form compute clear", 0, 0},
        {"at start", "6", "lenkpult", true, false, "lenkpult", "setup clear", 0, 0},
        {"with the extension",
         "1a" "6", "lenkpult.exe", true, false, "lenkpult", "setup form compute clear", 0, 0},
        {"any name the body gives", "6", "other", true, false, "other", "setup clear", 0, 0},
        {"no program there",
         "1a" "6" "2" "1b", "lenkpult.exe", false, false, "", "setup form compute clear setup form compute", 1, 0},
        {"no program there, from the graphics screen",
         "1a" "2r" "6" "2" "1b", "lenkpult", false, false, "", "setup form compute view clear setup form compute", 2,
         2},
        {"no program there, text mode again",
         "1a" "2r" "6" "2" "1b", "lenkpult", false, true, "", "setup form compute view clear setup form compute", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.menuProgram = c.menuProgram;
        o.textModeAfterClearing = c.textMode;
        auto r = RunBody(c.keys, o, c.programsThere);
        EXPECT_EQ(r.log, c.log);
        EXPECT_EQ(r.result.startedProgram, c.started);
        EXPECT_EQ(hl::screen().mode, c.mode);
        if (c.programsThere) {
            // cleared, and nothing set up again for a program that ends
            EXPECT_EQ(r.p.OrderNo, "");
            EXPECT_EQ(r.p.ResultsReady, "");
            EXPECT_EQ(r.p.PI, 0.0f);
            continue;
        }
        EXPECT_TRUE(r.result.scriptExhausted);
        EXPECT_EQ(hl::beeps(), c.errors);
        EXPECT_EQ(hl::pauses(), 1 + c.errors);
        // the 2 after the failed start was refused: only its echo, and the next 1 asked no question
        const auto& w = hl::waits();
        ASSERT_GE(w.size(), 3u);
        EXPECT_EQ(w[w.size() - 2].text(20, 54, 3), " 2 ");
        EXPECT_EQ(Questions(), 0);
        EXPECT_EQ(r.p.OrderNo, "b");
        ExpectSetUp(r.p);
    }
}

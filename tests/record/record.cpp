// korvelin_record: what every program shows and prints over a wide table of key scripts on the
// headless machine, written to one file, so that a change meant to keep every screen, key path,
// picture and printer byte can be checked against a record made before it:
//
//     make                                     (the normal build makes it)
//     build/tests/korvelin_record before.rec
//     ... change the code, make again ...
//     build/tests/korvelin_record after.rec
//     cmp before.rec after.rec                 (silent when nothing changed)
//
// Per script the record holds its keys, then for every key read the key, the screen mode and
// cursor, the text rows and attribute rows that changed since the key before and the rows of the
// graphics page that changed; then the screen at the end, the printer's bytes, beeps, tones,
// pauses and the program started. A difference is found by the first line that differs
// (`cmp -l`, or `diff` on the two files). The file is large and is not kept in the tree.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bogan/bogan.h"
#include "fugal_1/fugal_1.h"
#include "fugal_2/fugal_2.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_2/kerbo_2.h"
#include "kerbo_3/kerbo_3.h"
#include "kerbo_4/kerbo_4.h"
#include "kerbo_5/kerbo_5.h"
#include "lenkpult/lenkpult.h"
#include "monoro/monoro.h"
#include "randomkeys.h"
#include "spitzo/spitzo.h"
#include "tempfolder.h"
#include "testing.h"

namespace {

namespace key = pc::key;
using keyscript::Enters;
using keyscript::Times;
using pc::Bytes;

// --- writing the record ------------------------------------------------------------------

std::FILE* out = nullptr;
long scripts = 0, screens = 0, pages = 0, bytes = 0;

void Put(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), out);
    bytes += static_cast<long>(s.size());
}

std::string Escaped(const Bytes& b) {
    std::string s;
    for (unsigned char c : b) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        }
    }
    return s;
}

// The keys one at a time, as the machine reads them.
std::vector<Bytes> KeysOf(const Bytes& k) {
    std::vector<Bytes> keys;
    for (size_t at = 0; at < k.size();) {
        const size_t n = k[at] == '\0' && at + 1 < k.size() ? 2 : 1;
        keys.push_back(k.substr(at, n));
        at += n;
    }
    return keys;
}

// A text row as glyphs; code 0, drawn as a blank like 32, gets a sign of its own.
std::string Glyphs(const hl::Screen& s, int r) {
    std::string t;
    for (int c = 1; c <= pc::Cols; ++c) t += s.at(r, c) == 0 ? "\u2400" : pc::glyph(s.at(r, c));
    return t;
}

std::string Attrs(const hl::Screen& s, int r) {
    std::string t;
    for (int c = 0; c < pc::Cols;) {
        const uint8_t a = s.attrs[(r - 1) * pc::Cols + c];
        int n = 1;
        while (c + n < pc::Cols && s.attrs[(r - 1) * pc::Cols + c + n] == a) ++n;
        char run[16];
        std::snprintf(run, sizeof run, " %02x*%d", a, n);
        t += run;
        c += n;
    }
    return t;
}

// A pixel row as its runs of dots, "from-to".
std::string Dots(const hl::Screen& s, int y) {
    std::string t;
    for (int x = 0; x < s.width; ++x) {
        if (!s.dot(x, y)) continue;
        const int from = x;
        while (x + 1 < s.width && s.dot(x + 1, y)) ++x;
        t += " " + std::to_string(from) + "-" + std::to_string(x);
    }
    return t;
}

// The screen as far as it differs from the one before.
void PutScreen(const hl::Screen& s, const hl::Screen& before) {
    Put("mode " + std::to_string(s.mode) + " cursor " + std::to_string(s.cursorRow) + "," +
        std::to_string(s.cursorCol) + (s.cursorVisible ? " on\n" : " off\n"));
    for (int r = 1; r <= pc::Rows; ++r) {
        if (s.row(r) != before.row(r)) Put("t" + std::to_string(r) + " |" + Glyphs(s, r) + "|\n");
        if (!std::equal(s.attrs.begin() + (r - 1) * pc::Cols, s.attrs.begin() + r * pc::Cols,
                        before.attrs.begin() + (r - 1) * pc::Cols))
            Put("a" + std::to_string(r) + Attrs(s, r) + "\n");
    }
    if (s.pixels.empty() || s.pixels == before.pixels) return;
    ++pages;
    const bool fresh = s.width != before.width || s.height != before.height;
    Put("page " + std::to_string(s.width) + "x" + std::to_string(s.height) + "\n");
    for (int y = 0; y < s.height; ++y) {
        const auto row = s.pixels.begin() + y * s.width;
        if (fresh ? std::find(row, row + s.width, 1) == row + s.width
                  : std::equal(row, row + s.width, before.pixels.begin() + y * s.width))
            continue;
        Put("p" + std::to_string(y) + Dots(s, y) + "\n");
    }
}

// The printer's bytes, a new line of the record after each CR LF.
void PutPrinter(const Bytes& b) {
    Put("printer " + std::to_string(b.size()) + "\n");
    for (size_t at = 0; at < b.size();) {
        size_t end = b.find("\r\n", at);
        end = end == Bytes::npos ? b.size() : end + 2;
        Put(Escaped(b.substr(at, end - at)) + "\n");
        at = end;
    }
}

// --- running a script --------------------------------------------------------------------

struct Script {
    std::string name;
    Bytes keys;
    bool mono = false;
    std::function<void()> setUp = [] {};  // printer, folders: after the fresh start
};

void Record(const std::string& program, const std::function<void()>& body, const Script& s) {
    ++scripts;
    freshStart(s.mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    s.setUp();
    hl::keys(s.keys);
    std::string escaped;
    hl::Result r;
    try {
        r = hl::run(body);
    } catch (const pc::RunError& e) {
        escaped = "run-time error " + std::to_string(e.number);
    }
    Put("=== " + program + " " + s.name + (s.mono ? " mono" : " colour") + "\nkeys " + Escaped(s.keys) + "\n");
    const std::vector<Bytes> keys = KeysOf(s.keys);
    hl::Screen before;
    const auto& waits = hl::waits();
    for (size_t k = 0; k < waits.size(); ++k) {
        ++screens;
        Put("--- key " + std::to_string(k) + " " + Escaped(k < keys.size() ? keys[k] : Bytes()) + "\n");
        PutScreen(waits[k], before);
        before = waits[k];
    }
    Put("--- end\n");
    PutScreen(hl::screen(), before);
    PutPrinter(hl::printer());
    Put("beeps " + std::to_string(hl::beeps()) + " pauses " + std::to_string(hl::pauses()) + "\n");
    for (const hl::Tone& t : hl::tones()) {
        char tone[64];
        std::snprintf(tone, sizeof tone, "tone %.9g %.9g\n", t.frequency, t.duration);
        Put(tone);
    }
    Put("started " + Escaped(r.startedProgram) + (r.scriptExhausted ? " keys-out" : "") +
        (r.returned ? " returned" : "") + (escaped.empty() ? "" : " " + escaped) + "\n");
}

// --- the scripts -------------------------------------------------------------------------

using Typed = std::vector<std::pair<int, const char*>>;  // field index (from 0), text typed over it

Bytes Walk(int n, const Typed& typed) {
    Bytes k;
    for (int f = 0; f < n; ++f) {
        for (const auto& [i, v] : typed)
            if (i == f) k += key::Home + pc::cp(v);
        k += key::Enter;
    }
    return k;
}

// Choice 1 through every field of the system data (typed over where given) and the four of the
// order data, then H.
Bytes Form(int fields, const Typed& typed = {}, const Typed& order = {}) {
    return "1" + Walk(fields, typed) + Walk(4, order) + "H";
}

// Choice 1 and a text typed into field i, left with Enter.
Bytes Bad(int i, const char* v) { return "1" + Enters(i) + key::Home + pc::cp(v) + key::Enter; }

// Any prompt of a view, a listing or a printout takes these: pages on, back, on to the end, back
// to the menu, and Enter for a prompt that reads a line; at the menu the rest is refused.
const Bytes Paging = Times(6, "W") + "Z" + Times(14, "W") + "HHx" + key::Enter;
// End leaves a form; where it leads to the K/H question, H goes on to the menu.
const Bytes Leave = key::End + "H";

struct Plan {
    std::string name;
    std::function<void()> body;  // a freshly made program at its menu
    int fields;                  // of the system data, every page
    std::vector<Bytes> accepted;  // computations from the menu, the presets first
    std::vector<Bytes> refused;   // from the menu: refused in the form or the computation, or a run-time error
    Bytes views = "2345", end = "6";  // the menu's views and printouts, and its way out
};

Bytes Tour(const Bytes& choices, const Bytes& paging) {
    Bytes k;
    for (char c : choices) k += Bytes(1, c) + paging;
    return k;
}

void RecordPlan(const Plan& p, int seeds) {
    const Bytes& first = p.accepted.front();
    const Bytes again = first.substr(1);  // the form of the first computation, after choice 1
    for (bool mono : {false, true}) {
        std::vector<Script> s;
        s.push_back({"before", "x" + p.views + "7" + key::Up + key::Enter + p.end});
        for (size_t i = 0; i < p.accepted.size(); ++i)
            s.push_back({"accepted " + std::to_string(i), p.accepted[i] + Tour(p.views, Paging) + p.end});
        s.push_back({"paging", first + Tour(p.views, "Hx" + key::Enter) + Tour(p.views, "ZZWZWH" + key::Enter) +
                                   Tour(p.views, " WWWH" + key::Enter) + p.end});
        const Bytes unfinished = again.substr(0, again.size() - 1);  // up to the K/H question
        s.push_back({"clearing", first + "1n" + again + "3" + Paging + "1j" + again + "2" + Paging + "1N" + Leave +
                                     p.views + "1J" + Enters(2) + Leave + "2" + p.end});
        s.push_back({"correct", "1" + unfinished + "K" + Enters(p.fields + 4) + "xh" + Tour(p.views, Paging) + "1n" +
                                    unfinished + "k" + Leave + "2" + Paging + p.end});
        s.push_back({"end in the form",
                     "1" + key::Up + Enters(2) + Leave + "2" + first + "1n" + key::Enter + Leave + p.views + p.end});
        // after a refusal: the cursor keys and a stray key in the field, out of the form, a new computation
        for (size_t i = 0; i < p.refused.size(); ++i)
            s.push_back({"refused " + std::to_string(i), p.refused[i] + key::Right + "x" + key::Up + key::Enter + " " +
                                                             Leave + "2" + Paging + "1j" + again + "2" + Paging +
                                                             p.end});
        struct Printer {
            const char* name;
            std::function<void()> setUp;
        } printers[] = {{"printer off", [] { hl::setPrinterReady(false); }},
                        {"printer off, then on", [] { hl::failPrinterOnceAfter(0); }},
                        {"printer off midway", [] { hl::failPrinterAfter(1500); }},
                        {"printer off midway, then on", [] { hl::failPrinterOnceAfter(2500); }}};
        for (const Printer& pr : printers)
            s.push_back(
                {pr.name, first + Tour(p.views.substr(p.views.size() > 2 ? 2 : 1), Paging) + p.end, mono, pr.setUp});
        auto noPrograms = std::make_shared<TempFolder>();
        s.push_back({"no program menu", first + p.end + "2" + first + "3" + Paging + p.end, mono,
                     [noPrograms] { hl::setProgramFolder(noPrograms->str()); }});
        auto unreadable = std::make_shared<TempFolder>();
        MakeUnreadableFile(unreadable->path / "Material.kal");
        s.push_back({"unreadable material list",
                     first + "2" + Paging + "1n" + Form(p.fields, {}, {{1, "3"}}).substr(1) + "2" + Paging + p.end,
                     mono, [unreadable] { hl::setDataFolder(unreadable->str()); }});
        for (Script& one : s) {
            one.mono = mono;
            Record(p.name, p.body, one);
        }
    }
    randomkeys::Profile prof;
    if (p.views.size() < 4) prof.choices = "1" + p.views + p.end;
    auto noPrograms = std::make_shared<TempFolder>();
    for (int seed = 1; seed <= seeds; ++seed)
        Record(p.name, p.body,
               {"random " + std::to_string(seed), randomkeys::detail::Script(prof, static_cast<uint64_t>(seed)),
                seed % 2 == 0, [noPrograms, seed] {
                    hl::setProgramFolder(noPrograms->str());
                    if (seed % 5 == 0) hl::failPrinterOnceAfter(static_cast<long>(seed) * 997 % 20000);
                }});
}

template <class P, void (*Menu)(P&)>
void Fresh() {
    auto p = std::make_unique<P>();
    Menu(*p);
}

std::vector<Plan> Plans() {
    return {
        {"kerbo_1",
         Fresh<kerbo_1::Program, kerbo_1::MainMenu>,
         6,
         {Form(6), Form(6, {{5, "12"}}, {{2, "1"}}), Form(6, {{1, "280"}, {3, "-5"}}),
          Form(6, {{2, "900"}, {4, "69"}}, {{1, "3"}}), Form(6, {{5, "8"}}),
          Form(6, {{0, "402.8"}, {1, "178.5"}, {3, "112.15"}})},
         {Bad(4, "70"), Bad(2, "200") + key::Enter + key::Enter, Bad(5, "98"), Bad(5, "10"), Bad(0, "0"),
          Form(6, {}, {{2, "21"}})}},
        {"kerbo_2",
         Fresh<kerbo_2::Program, kerbo_2::MainMenu>,
         7,
         {Form(7), Form(7, {{4, "10"}}), Form(7, {{4, "-20"}}), Form(7, {{5, "-80"}}), Form(7, {{4, "10"}, {6, "48"}}),
          Form(7, {{3, "3"}}, {{1, "3"}})},
         {Form(7, {{3, "200"}, {4, "40"}}) + "x", Form(7, {{4, "-30"}}) + "x", Form(7, {{4, "-80"}}) + "x",
          Form(7, {{1, "5"}, {4, "0"}}, {{2, "1"}}), Bad(6, "26"), Bad(0, "0")}},
        {"kerbo_3",
         Fresh<kerbo_3::Program, kerbo_3::MainMenu>,
         10,
         {Form(10), Form(10, {{3, "90.43"}, {5, "742"}, {8, "97"}}), Form(10, {{6, "30"}}, {{1, "3"}}),
          Form(10, {{1, "399.9"}}), Form(10, {{7, "-80"}}), Form(10, {{8, "160"}})},
         {Form(10, {{6, "200"}, {7, "20"}}) + "x", Form(10, {{4, "3"}, {7, "0"}}, {{2, "1"}}), Bad(0, "0"),
          Bad(5, "150"), Bad(6, "201"), Bad(7, "81"), Bad(8, "15"), Bad(9, "26"), Form(10, {}, {{2, "21"}})}},
        {"kerbo_4",
         Fresh<kerbo_4::Program, kerbo_4::MainMenu>,
         7,
         {Form(7), Form(7, {{6, "48"}}), Form(7, {{5, "30"}}, {{1, "3"}}),
          "1" + Walk(7, {{2, "250"}}) + Enters(4) + "H" + " " + Walk(8, {{0, "300"}}) + Enters(4) + "H"},
         {"1" + Walk(7, {{0, "500"}, {2, "600"}, {3, "50"}, {4, "-100"}}) + Enters(4) + "H" + " ",
          Form(7, {{1, "279.9"}, {3, "1"}, {4, "15.55"}, {5, "0"}}), Bad(0, "0"), Bad(6, "26")}},
        {"kerbo_5",
         Fresh<kerbo_5::Program, kerbo_5::MainMenu>,
         10,
         {Form(10), Form(10, {{4, "48"}}), Form(10, {{6, "-45"}}), Form(10, {}, {{0, "X-1"}})},
         {Bad(0, "0"), Bad(4, "50"), Bad(4, "26"), "1" + Walk(6, {{2, "400"}}), Bad(6, "46"), Bad(7, "0"), Bad(9, "60"),
          "1" + Walk(6, {{0, "100"}, {5, "-40"}}), Form(10, {{0, "214"}, {2, "272"}, {3, "102"}})}},
        {"spitzo",
         Fresh<spitzo::Program, spitzo::MainMenu>,
         10,
         {Form(10), Form(10, {{0, "650"}, {6, "10"}}, {{0, "A7"}, {2, "2"}, {3, "5"}}), Form(10, {{5, "8"}}),
          Form(10, {{5, "96"}}), Form(10, {{6, "40"}, {9, "-40"}}), Form(10, {{4, "621"}})},
         {Bad(0, "0"), Bad(4, "622"), Bad(3, "0"), Bad(5, "26"), Bad(6, "40.5"), Bad(9, "-41"),
          Form(10, {{0, "50000"}})}},
        {"bogan",
         Fresh<bogan::Program, bogan::MainMenu>,
         6,
         {Form(6), Form(6, {{0, "999999"}, {1, "999999"}, {2, "12"}, {4, "70"}, {5, "96"}}, {{2, "20"}}),
          Form(6, {{0, ".02"}, {1, ".01"}, {2, ".5"}, {4, ".0001"}, {5, "8"}}, {{2, ".01"}}), Form(6, {}, {{1, "1"}}),
          Form(6, {{2, "3"}, {3, "60"}})},
         {Bad(0, "0"), Bad(0, "-5"), Bad(1, "1"), Bad(2, "0"), Bad(3, "120")},
         "23",
         "4"},
        {"fugal_1",
         Fresh<fugal_1::Program, fugal_1::MainMenu>,
         11,
         {Form(11), Form(11, {{7, "12"}, {10, "-7"}}), Form(11, {}, {{2, "3"}}),
          Form(11, {{0, "500"}, {3, "400"}, {4, "300"}, {5, "200"}, {6, "16"}})},
         {Bad(0, "0"), Bad(0, "-5"), Bad(3, "0"), Bad(6, "10"), Bad(7, "-40.5"), Bad(9, "45"),
          Form(11, {{0, "1"}, {3, "999999"}, {4, "999999"}, {5, "999999"}}), Form(11, {}, {{2, "21"}})}},
        {"fugal_2",
         Fresh<fugal_2::Program, fugal_2::MainMenu>,
         11,
         {Form(11), Form(11, {{0, "500"}}), Form(11, {{7, "10"}, {10, "-5"}}), Form(11, {{6, "200"}}, {{2, "2"}})},
         {Bad(0, "0"), Bad(3, "0"), Bad(7, "41"), Bad(10, "-41"), Form(11, {{0, "1"}, {3, "999999"}, {4, "999999"}})}},
    };
}

void RecordMenuProgram(int seeds) {
    const auto body = Fresh<lenkpult::Program, lenkpult::MainMenu>;
    const Bytes choices[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ".9", "+9", "08"};
    const Bytes refused[] = {"0", "11", "-3", ".5", "99", "", "//"};
    auto noPrograms = std::make_shared<TempFolder>();
    for (bool mono : {false, true}) {
        for (const Bytes& c : choices) Record("lenkpult", body, {"choice " + c, c + key::Enter, mono});
        for (const Bytes& c : refused)
            Record("lenkpult", body, {"refused " + c, c + key::Enter + "5" + key::Up + "3" + key::End, mono});
        Record("lenkpult", body,
               {"no programs", "5" + key::Enter + "x" + "1" + key::Enter + " " + "10" + key::Enter, mono,
                [noPrograms] { hl::setProgramFolder(noPrograms->str()); }});
    }
    for (int seed = 1; seed <= seeds; ++seed)
        Record("lenkpult", body,
               {"random " + std::to_string(seed),
                randomkeys::detail::Script({.choices = "0123456789", .answers = "JN"}, static_cast<uint64_t>(seed)),
                seed % 2 == 0, [noPrograms] { hl::setProgramFolder(noPrograms->str()); }});
}

void RecordDisplayTest() {
    const auto body = Fresh<monoro::Program, monoro::StartDriver>;
    for (bool mono : {false, true}) Record("monoro", body, {"display", "", mono});
    for (uint16_t word : {0x4031, 0xFFCF})
        Record("monoro", body,
               {"equipment " + std::to_string(word), "", false, [word] { hl::setEquipmentWord(word); }});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s record-file\n", argv[0]);
        return 2;
    }
    out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    constexpr int Seeds = 16;
    RecordDisplayTest();
    RecordMenuProgram(Seeds);
    for (const Plan& p : Plans()) RecordPlan(p, Seeds);
    const bool written = std::fclose(out) == 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld scripts, %ld screens, %ld graphics pages, %ld bytes recorded in %.1f s\n", scripts, screens, pages,
                bytes, seconds);
    return written ? 0 : 1;
}

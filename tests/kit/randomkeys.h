// A program run on random keys from fixed seeds, through the headless machine: menu choices,
// runs of Enter that take a form's presets, typed numbers, answers, editing and cursor keys.
// A run fails on a run-time error that escapes the program, a NaN or inf on the screen or in the
// printout, or a broken printer sequence; the failure names the seed and the keys to replay it.
//
// A program gets it with one line in one of its test files, beside #include "randomkeys.h" and
// "testing.h" (whose freshStart gives each run the state of a freshly started program):
//     TEST(RandomKeys, Survive) {
//         EXPECT_TRUE(randomkeys::Survives(freshStart, [] { auto p = std::make_unique<Program>(); MainMenu(*p); }));
//     }
// with a Profile as third argument where its menu or its answers differ from the calculation
// programs'. No program file can be started in these runs: leaving shows its error and goes on.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bitimage.h"
#include "headless.h"
#include "pc.h"
#include "tempfolder.h"

namespace randomkeys {

namespace hl = pc::headless;

struct Profile {
    pc::Bytes choices = "123456";  // the menu's choices: new computation, view, listing, printouts, others
    pc::Bytes answers = "HKWZJN";  // letters the prompts ask for, typed in either case
    int seeds = 64;                // fixed seeds 1..seeds, every second one on a monochrome display
    int keys = 600;                // keys a run
    int stuckSeconds = 120;        // a run that takes longer ends the test program as hung
};

namespace detail {

// A small generator of our own, so that a seed gives the same keys on every library.
struct Random {
    uint64_t s;
    explicit Random(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<uint32_t>(s >> 16);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(below(static_cast<int>(v.size())))];
    }
};

// Keys in episodes a user would go through, each broken by stray keys now and then: a
// computation with a form's presets partly typed over, a view, a listing, a printout; and
// stretches of keys at random.
inline pc::Bytes Script(const Profile& prof, uint64_t seed) {
    namespace k = pc::key;
    static const std::vector<pc::Bytes> editing = {k::Up,        k::Down, k::Left,   k::Right,
                                                   k::Home,      k::End,  k::Insert, k::Delete,
                                                   k::Backspace, k::Esc,  k::PageUp, k::PageDown};
    static const std::vector<pc::Bytes> numbers = {"0",    "1",     "2",   "3",   "-5",  "0.001", ".5",
                                                   "7.5",  "45",    "90",  "180", "300", "400",   "999",
                                                   "1000", "99999", "1E9", ".",   "-",   "1e"};
    Random r(seed);
    pc::Bytes s;
    int n = 0;
    auto add = [&](const pc::Bytes& key) {
        s += key;
        ++n;
    };
    auto choice = [&](int i) { return pc::Bytes(1, prof.choices[static_cast<size_t>(i) % prof.choices.size()]); };
    auto answer = [&] {
        char a = prof.answers[static_cast<size_t>(r.below(static_cast<int>(prof.answers.size())))];
        return pc::Bytes(1, r.below(2) ? a : static_cast<char>(std::tolower(static_cast<unsigned char>(a))));
    };
    auto number = [&] {
        add(k::Home);
        const pc::Bytes v = r.below(4) ? r.pick(numbers) : std::to_string(r.below(100000));
        for (char c : v) add(pc::Bytes(1, c));
        add(k::Enter);
    };
    auto stray = [&] {
        const int roll = r.below(100);
        if (roll < 30) add(k::Enter);
        else if (roll < 45) add(choice(r.below(static_cast<int>(prof.choices.size()))));
        else if (roll < 55) add(answer());
        else if (roll < 65) number();
        else if (roll < 90) add(r.pick(editing));
        else add(pc::Bytes(1, " x9\x84"[r.below(4)]));
    };
    while (n < prof.keys) {
        const int roll = r.below(100);
        if (roll < 35) {  // a computation
            add(choice(0));
            for (int f = 8 + r.below(8); f > 0; --f) {
                const int field = r.below(100);
                if (field < 75) add(k::Enter);
                else if (field < 90) number();
                else stray();
            }
            add(r.below(5) ? pc::Bytes("H") : answer());
        } else if (roll < 65) {  // a view, a listing or one of the printouts, a few keys into it
            add(choice(1 + r.below(4)));
            for (int i = 1 + r.below(4); i > 0; --i) add(r.below(3) ? answer() : pc::Bytes(r.below(2) ? " " : "x"));
        } else {
            for (int i = 1 + r.below(6); i > 0; --i) stray();
        }
    }
    return s;
}

inline bool IsLetter(unsigned char c) { return std::isalpha(c) || c >= 0x80; }

// Where the text shows "nan" or "inf" as a word of its own (any case), npos when nowhere.
inline size_t NonNumber(const pc::Bytes& t) {
    for (size_t i = 0; i + 3 <= t.size(); ++i) {
        std::string w;
        for (size_t j = 0; j < 3; ++j) w += static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + j])));
        if (w != "nan" && w != "inf") continue;
        const bool before = i > 0 && IsLetter(static_cast<unsigned char>(t[i - 1]));
        const bool after = i + 3 < t.size() && IsLetter(static_cast<unsigned char>(t[i + 3]));
        if (!before && !after) return i;
    }
    return pc::Bytes::npos;
}

// The printer bytes without the data of bit-image lines, whose bytes are dots, not text.
inline pc::Bytes PrintedText(const pc::Bytes& out) {
    pc::Bytes t;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\x1b' && i + 4 < out.size() && out[i + 1] == '*') {
            i += 4 + static_cast<unsigned char>(out[i + 3]) + 256u * static_cast<unsigned char>(out[i + 4]);
            continue;
        }
        t += out[i];
    }
    return t;
}

inline std::string Screens(const hl::Screen& s) {
    std::string all;
    for (int r = 1; r <= pc::Rows; ++r) all += s.rowUtf8(r) + "\n";
    return all;
}

// Ends the test program when a run does not come back: a program that loops without reading
// a key would otherwise hold the whole test run.
struct Watchdog {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread t;
    Watchdog(int seconds, uint64_t seed) {
        t = std::thread([this, seconds, seed] {
            std::unique_lock<std::mutex> lock(m);
            if (!cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; })) {
                std::fprintf(stderr, "random keys: the run of seed %llu hung\n", static_cast<unsigned long long>(seed));
                std::_Exit(1);
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m);
            done = true;
        }
        cv.notify_one();
        t.join();
    }
};

}  // namespace detail

// Runs body from fresh(mono) on the keys of every seed of the profile.
inline testing::AssertionResult Survives(const std::function<void(bool mono)>& fresh, const std::function<void()>& body,
                                         const Profile& prof = {}) {
    const TempFolder noPrograms;
    for (int seed = 1; seed <= prof.seeds; ++seed) {
        const bool mono = seed % 2 == 0;
        const pc::Bytes script = detail::Script(prof, static_cast<uint64_t>(seed));
        fresh(mono);
        hl::setDataFolder(KORVELIN_BIN_DIR);
        hl::setProgramFolder(noPrograms.str());
        if (seed % 5 == 0) hl::failPrinterOnceAfter(static_cast<long>(seed) * 997 % 20000);  // off midway, then on
        hl::keys(script);
        const std::string what = "seed " + std::to_string(seed) + (mono ? " (monochrome)" : " (colour)");
        auto fail = [&](const std::string& why) {
            return testing::AssertionFailure() << what << ": " << why << " after " << hl::waits().size()
                                               << " keys\nkeys: " << testing::PrintToString(script) << "\nscreen:\n"
                                               << detail::Screens(hl::screen());
        };
        std::string escaped;
        hl::Result result;
        {
            detail::Watchdog watch(prof.stuckSeconds, static_cast<uint64_t>(seed));
            try {
                result = hl::run(body);
            } catch (const pc::RunError& e) {
                escaped = "run-time error " + std::to_string(e.number) + " escaped";
            } catch (const std::exception& e) {
                escaped = std::string("exception escaped: ") + e.what();
            }
        }
        if (!escaped.empty()) return fail(escaped);
        const auto& waits = hl::waits();
        for (size_t k = 0; k <= waits.size(); ++k) {
            const hl::Screen s = k < waits.size() ? waits[k] : hl::screen();
            for (int r = 1; r <= pc::Rows; ++r)
                if (detail::NonNumber(s.row(r)) != pc::Bytes::npos)
                    return fail("\"" + s.rowUtf8(r) + "\" on the screen at key " + std::to_string(k));
        }
        // a printout may stand unfinished when the keys ran out at the printer's message
        const bool cut =
            result.scriptExhausted && hl::screen().rowUtf8(11).find("BITTE DRUCKER EINSCHALTEN !") != std::string::npos;
        const pc::Bytes& out = hl::printer();
        if (std::string e = bitimage::SequenceError(out);
            !e.empty() && !(cut && e.find("cut off") != std::string::npos))
            return fail("printer: " + e);
        if (std::string e = bitimage::Decode(out).error; !e.empty() && !cut) return fail("printer: " + e);
        const pc::Bytes text = detail::PrintedText(out);
        if (size_t at = detail::NonNumber(text); at != pc::Bytes::npos)
            return fail("printed \"" + pc::utf8(text.substr(at > 30 ? at - 30 : 0, 60)) + "\"");
    }
    return testing::AssertionSuccess();
}

}  // namespace randomkeys

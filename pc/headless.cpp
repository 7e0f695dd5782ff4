// The headless front end: keys from a script, everything else recorded for the tests.
#include "headless.h"

#include <algorithm>

#include "machine.h"

namespace pc::headless {
namespace {

// Polls that find nothing in a row before the run counts as waiting for a key that never comes.
constexpr long IdlePollLimit = 20000;

// Everything one scripted run is fed and everything it records. reset() replaces it whole, so the
// default of each field has to describe a fresh machine.
struct State {
    Bytes keys;
    size_t next = 0;
    long idlePolls = 0;
    std::vector<Screen> waits;
    Bytes printer;
    bool printerReady = true;
    // Bytes the printer still takes before it goes off; -1 means no limit, while 0 refuses the
    // next write that is not empty.
    long printerBudget = -1;
    bool printerOnAtKey = false;
    bool printerBackAfterFault = false;
    // -1 leaves the answer to mono; a word of zero or more wins over it.
    int equipment = -1;
    int beeps = 0;
    std::vector<Tone> tones;
    long pauses = 0;
    bool mono = false;
    Date date{27, 12, 2026};
    std::string programFolder, dataFolder = ".";
    bool exhausted = false;
};

State st;

// Copies cells and pixels, so a screen kept in waits stays as it was while the machine goes on.
Screen snapshot() {
    auto& s = detail::m();
    Screen sc;
    sc.chars = s.chars;
    sc.attrs = s.attrs;
    sc.mode = s.mode;
    sc.cursorRow = s.row;
    sc.cursorCol = s.col;
    sc.cursorVisible = s.cursorVisible;
    sc.pixels = s.pixels;
    sc.width = s.width;
    sc.height = s.height;
    return sc;
}

// A key starts with 0 and its scan code, or is one character.
size_t keyLength(const Bytes& k, size_t at) { return k[at] == '\0' && at + 1 < k.size() ? 2 : 1; }

struct HeadlessFrontend final : detail::Frontend {
    Bytes nextKey(bool block) override {
        if (st.next >= st.keys.size()) {
            // With the script used up, a blocking read ends the run at once. A poll gets an empty
            // answer instead, and only the 20001st in a row ends the run, so a loop that polls
            // briefly still finishes by itself.
            if (block || ++st.idlePolls > IdlePollLimit) {
                st.exhausted = true;
                throw ProgramEnd{};
            }
            return {};
        }
        st.idlePolls = 0;
        // The printer comes on before the key is handed over, so what the program prints in answer
        // to this key already finds it ready and without a limit.
        if (st.printerOnAtKey && !st.printerReady) {
            st.printerOnAtKey = false;
            st.printerReady = true;
            st.printerBudget = -1;
        }
        st.waits.push_back(snapshot());
        size_t n = keyLength(st.keys, st.next);
        Bytes k = st.keys.substr(st.next, n);
        st.next += n;
        return k;
    }
    void beep() override { ++st.beeps; }
    void tone(float f, float d) override { st.tones.push_back({f, d}); }
    void pause(long) override { ++st.pauses; }
    void printerWrite(const Bytes& b) override {
        if (!st.printerReady) raise(ErrDeviceFault);
        if (st.printerBudget >= 0) {
            // A write larger than the rest of the budget is refused whole. With a budget of 10, a
            // write of 6 leaves 4; a write of 5 after it records nothing, turns the printer off
            // and raises the fault.
            if (static_cast<long>(b.size()) > st.printerBudget) {
                st.printerReady = false;
                st.printerBudget = -1;
                if (st.printerBackAfterFault) st.printerOnAtKey = true;
                st.printerBackAfterFault = false;
                raise(ErrDeviceFault);
            }
            st.printerBudget -= static_cast<long>(b.size());
        }
        st.printer += b;
    }
    // Leaves the program by exception up to run(), which reports the name; the path is not used.
    void startProgram(const std::string&, const Bytes& name) override { throw ProgramEnd{name}; }
    uint16_t equipment() override {
        if (st.equipment >= 0) return static_cast<uint16_t>(st.equipment);
        return st.mono ? 0x0030 : 0x0020;
    }
    Date today() override { return st.date; }
    std::string programFolder() override { return st.programFolder; }
    std::string dataFolder() override { return st.dataFolder; }
};

HeadlessFrontend frontend;

}  // namespace

Bytes Screen::row(int r) const { return Bytes(chars.begin() + (r - 1) * Cols, chars.begin() + r * Cols); }
std::string Screen::rowUtf8(int r) const { return utf8(row(r)); }
Bytes Screen::text(int r, int c, int n) const { return row(r).substr(c - 1, n); }
// plot() stores only 0 or 1, so counting the ones counts the lit dots; in text mode the page is
// empty and the result is 0.
int Screen::dotCount() const { return static_cast<int>(std::count(pixels.begin(), pixels.end(), 1)); }

// The front end is set before resetMachine(), which carries it over into the new machine.
void reset(bool mono) {
    st = State{};
    st.mono = mono;
    detail::setFrontend(&frontend);
    detail::resetMachine();
}

void setMono(bool mono) { st.mono = mono; }
void setPrinterReady(bool ready) {
    st.printerReady = ready;
    st.printerBudget = -1;
}
void failPrinterAfter(long bytes) { st.printerBudget = bytes; }
void failPrinterOnceAfter(long bytes) {
    st.printerBudget = bytes;
    st.printerBackAfterFault = true;
}
void printerOnAtNextKey() { st.printerOnAtKey = true; }
void setEquipmentWord(uint16_t word) { st.equipment = word; }
void setToday(Date d) { st.date = d; }
void setProgramFolder(const std::string& dir) { st.programFolder = dir; }
void setDataFolder(const std::string& dir) { st.dataFolder = dir; }

void keys(const Bytes& k) { st.keys += k; }
void type(const std::string& u) { st.keys += cp(u); }

// Runs the body on the machine as it stands: neither screen nor remaining keys are reset, so
// several runs can follow one another. Only ProgramEnd is caught here; any other exception passes
// to the caller.
Result run(const std::function<void()>& body) {
    detail::setFrontend(&frontend);
    Result r;
    st.exhausted = false;
    try {
        body();
        r.returned = true;
    } catch (const ProgramEnd& e) {
        r.startedProgram = e.startedProgram;
    }
    r.scriptExhausted = st.exhausted;
    return r;
}

Screen screen() { return snapshot(); }
// The reference is to the live record, which grows with each key taken and is emptied by reset();
// copy it to keep it longer.
const std::vector<Screen>& waits() { return st.waits; }
const Bytes& printer() { return st.printer; }
void clearPrinter() { st.printer.clear(); }
int beeps() { return st.beeps; }
const std::vector<Tone>& tones() { return st.tones; }
long pauses() { return st.pauses; }

}  // namespace pc::headless

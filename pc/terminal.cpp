// The terminal front end: the machine's screen drawn with ncursesw, terminal keys turned into the
// PC's key codes, the printer as a file or device.
#define NCURSES_NOMACROS  // the function forms only; the macros clash with std names
#include "terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iterator>

#include "machine.h"

namespace pc {
namespace terminal {
namespace {

// ncurses key codes -> one character (ch) or 0 and a scan code.
struct FunctionKey {
    int code;
    char ch;
    unsigned char scan;
};
// clang-format off: a key group a row
constexpr FunctionKey FunctionKeys[] = {
    {KEY_UP, 0, 72},     {KEY_DOWN, 0, 80},   {KEY_LEFT, 0, 75},   {KEY_RIGHT, 0, 77},
    {KEY_HOME, 0, 71},   {KEY_END, 0, 79},    {KEY_IC, 0, 82},     {KEY_DC, 0, 83},
    {KEY_PPAGE, 0, 73},  {KEY_NPAGE, 0, 81},
    // the keypad and the vt220 editing keys some terminals send for Home and End
    {KEY_A1, 0, 71},     {KEY_A3, 0, 73},     {KEY_C1, 0, 79},     {KEY_C3, 0, 81},
    {KEY_FIND, 0, 71},   {KEY_SELECT, 0, 79}, {KEY_BTAB, 0, 15},
    {KEY_F(1), 0, 59},   {KEY_F(2), 0, 60},   {KEY_F(3), 0, 61},   {KEY_F(4), 0, 62},
    {KEY_F(5), 0, 63},   {KEY_F(6), 0, 64},   {KEY_F(7), 0, 65},   {KEY_F(8), 0, 66},
    {KEY_F(9), 0, 67},   {KEY_F(10), 0, 68},  {KEY_F(12), 0, 0x86},
    {KEY_ENTER, '\r', 0}, {KEY_BACKSPACE, '\b', 0},
};
// clang-format on

// Characters the terminal sends differently from the PC keyboard.
struct CharKey {
    int code;
    char ch;
};
constexpr CharKey CharKeys[] = {{'\n', '\r'}, {'\r', '\r'}, {0x7F, '\b'}};

std::string utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

char32_t codePoint(const char* u) {
    const auto* b = reinterpret_cast<const unsigned char*>(u);
    if (b[0] < 0x80) return b[0];
    if ((b[0] & 0xE0) == 0xC0) return ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
    if ((b[0] & 0xF0) == 0xE0) return ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
    return ((b[0] & 0x07u) << 18) | ((b[1] & 0x3Fu) << 12) | ((b[2] & 0x3Fu) << 6) | (b[3] & 0x3Fu);
}

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in curses numbers.
constexpr int CursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// A key, a resize and a signal end a wait for a key or for the printer at once; the time-out
// only bounds a signal that comes just before the wait begins.
constexpr int WaitMs = 250;

}  // namespace

Bytes pcKey(int code, bool functionKey) {
    if (functionKey) {
        for (const auto& k : FunctionKeys)
            if (k.code == code) return k.ch ? Bytes(1, k.ch) : Bytes{'\0', static_cast<char>(k.scan)};
        return {};
    }
    for (const auto& k : CharKeys)
        if (k.code == code) return Bytes(1, k.ch);
    if (code <= 0 || code > 0x10FFFF) return {};
    if (code < 0x80) return Bytes(1, static_cast<char>(code));
    Bytes b = cp(utf8Of(static_cast<char32_t>(code)));
    return b.size() == 1 && b != "?" ? b : Bytes{};
}

bool isHardcopyKey(const Bytes& key) { return key == key::F12 || key == "\x10"; }

char32_t brailleCell(const std::vector<uint8_t>& pixels, int width, int height, int row, int col) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return 0x2800;
    // dot bits of the braille block by (dot row, dot column)
    static constexpr unsigned Dot[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    int x0 = (col - 1) * width / Cols, x1 = col * width / Cols;
    int y0 = (row - 1) * height / Rows, y1 = row * height / Rows;
    unsigned dots = 0;
    for (int y = y0; y < y1; ++y) {
        int dy = (y - y0) * 4 / (y1 - y0);
        for (int x = x0; x < x1; ++x)
            if (pixels[static_cast<size_t>(y) * width + x]) dots |= Dot[dy][(x - x0) * 2 / (x1 - x0)];
    }
    return 0x2800 + dots;
}

CellColors cellColors(uint8_t attr, bool mono, bool sixteenColors) {
    if (mono) return {COLOR_WHITE, COLOR_BLACK, false};
    int fore = attr & 15, back = CursesColor[(attr >> 4) & 7];
    if (fore < 8) return {CursesColor[fore], back, false};
    if (sixteenColors) return {CursesColor[fore - 8] + 8, back, false};
    return {CursesColor[fore - 8], back, true};
}

std::string printerPath() {
    const char* p = std::getenv("KORVELIN_PRINTER");
    return p && *p ? p : "LPT1.prn";
}

void closePrinter(PrinterPort& port) {
    if (port.fd >= 0) ::close(port.fd);
    port.fd = -1;
}

void printerWrite(PrinterPort& port, const std::string& path, const Bytes& bytes,
                  const std::function<void()>& checkSignal) {
    if (checkSignal) checkSignal();
    if (port.fd < 0) {
        // Not blocking, also for the open: a pipe nobody reads is a printer that is off, and a
        // printer that stops taking bytes is waited for with a time-out, not in the write.
        port.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
        if (port.fd < 0) raise(ErrDeviceFault);
    }
    struct stat st{};
    bool regular = ::fstat(port.fd, &st) == 0 && S_ISREG(st.st_mode);
    bool ok = true;
    // a printer pipe whose reader has gone is a printer that went off, not the end of the program
    struct PipeIgnored {
        struct sigaction old{};
        PipeIgnored() {
            struct sigaction ignore{};
            ignore.sa_handler = SIG_IGN;
            ::sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGPIPE, &ignore, &old);
        }
        ~PipeIgnored() { ::sigaction(SIGPIPE, &old, nullptr); }
    } pipeIgnored;
    auto lastProgress = std::chrono::steady_clock::now();
    bool saidReady = false;
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(port.fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            lastProgress = std::chrono::steady_clock::now();
            saidReady = false;
            continue;
        }
        if (n < 0 && errno == EINTR) {
            if (checkSignal) checkSignal();
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            ok = false;
            break;
        }
        auto stalled = std::chrono::steady_clock::now() - lastProgress;
        if (stalled >= port.stallLimit) {
            ok = false;
            break;
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(port.stallLimit - stalled).count();
        // a device that cannot be polled says ready at once; a short sleep keeps that from spinning
        struct pollfd p{port.fd, POLLOUT, 0};
        int ms = static_cast<int>(std::min<long long>(left, saidReady ? 10 : WaitMs));
        int r = saidReady ? ::poll(nullptr, 0, ms) : ::poll(&p, 1, ms);
        saidReady = r > 0;
        if (checkSignal) checkSignal();
    }
    if (ok) return;
    // a half-written file is taken back, so a failed printout leaves nothing behind
    if (regular && ::ftruncate(port.fd, st.st_size) != 0) ok = false;
    closePrinter(port);
    raise(ErrDeviceFault);
}

}  // namespace terminal

namespace {

constexpr const char* TooSmall = "Bitte das Terminal auf mindestens 80 x 25 Zeichen vergrößern";

// Set by the signal handlers, acted on by the key wait and the pauses.
volatile std::sig_atomic_t pendingSignal = 0;
constexpr int EndSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int CursesSignals[] = {SIGTSTP, SIGWINCH};  // ncurses' own, gone with its screen
// A fault cannot be left for the program to come round to: the handler itself puts the terminal
// back, then the signal takes its default course (the core dump, the exit status).
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL};

// What a handler restores, prepared while the terminal is taken over: nothing in a handler may
// ask ncurses or allocate.
struct termios shellModes;
bool haveShellModes = false;
char emergencyText[256];
size_t emergencyLength = 0;
// A stack that has overflowed leaves no room for the handler.
alignas(16) char crashStack[64 * 1024];

void restoreTerminalNow() {
    if (haveShellModes) ::tcsetattr(STDIN_FILENO, TCSANOW, &shellModes);
    if (emergencyLength) {
        ssize_t n = ::write(STDOUT_FILENO, emergencyText, emergencyLength);
        (void)n;
    }
}

extern "C" void onEndSignal(int sig) {
    // a second signal when the program has not come round to the first
    if (pendingSignal != 0) {
        restoreTerminalNow();
        ::_exit(128 + sig);
    }
    pendingSignal = sig;
}

extern "C" void onCrashSignal(int sig) {
    restoreTerminalNow();
    ::signal(sig, SIG_DFL);
    ::raise(sig);  // blocked until the handler returns, then ends the process as the fault would
}

bool hasCapability(const char* name) {
    const char* s = ::tigetstr(name);
    return s && s != reinterpret_cast<const char*>(-1) && *s;
}

bool utf8Codeset() {
    const char* cs = ::nl_langinfo(CODESET);
    return cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

struct TerminalFrontend;
TerminalFrontend* current = nullptr;

struct TerminalFrontend final : detail::Frontend {
    SCREEN* screen = nullptr;
    struct sigaction oldActions[std::size(EndSignals)]{};
    struct sigaction oldCursesActions[std::size(CursesSignals)]{};
    struct sigaction oldCrashActions[std::size(CrashSignals)]{};
    stack_t oldStack{};
    char32_t glyphs[256]{};
    bool sixteen = false, colours = false;
    long drawnSeq = -1;
    bool dirty = true;
    int endCode = 0;
    int quickErrors = 0;
    bool idlePolls = false;  // the last poll found no key
    bool tooSmall = false;
    terminal::PrinterPort printer;

    bool open() {
        std::setlocale(LC_CTYPE, "");
        if (!utf8Codeset()) std::setlocale(LC_CTYPE, "C.UTF-8");  // the glyphs need UTF-8
        haveShellModes = ::tcgetattr(STDIN_FILENO, &shellModes) == 0;
        // taken before ncurses puts its own handlers in, and put back as found
        for (size_t i = 0; i < std::size(EndSignals); ++i) ::sigaction(EndSignals[i], nullptr, &oldActions[i]);
        for (size_t i = 0; i < std::size(CursesSignals); ++i)
            ::sigaction(CursesSignals[i], nullptr, &oldCursesActions[i]);
        screen = ::newterm(nullptr, stdout, stdin);
        if (!screen) return false;
        ::set_term(screen);
        // The screen is drawn by placing the cursor anywhere and clearing; a terminal that cannot
        // (TERM=dumb) would show nothing while the program went on taking keys.
        if (!hasCapability("cup") || !hasCapability("clear")) {
            ::endwin();
            ::delscreen(screen);
            screen = nullptr;
            for (size_t i = 0; i < std::size(CursesSignals); ++i)
                ::sigaction(CursesSignals[i], &oldCursesActions[i], nullptr);
            return false;
        }
        ::cbreak();  // not raw: Ctrl-C stays a signal
        ::noecho();
        ::nonl();
        ::intrflush(stdscr, FALSE);
        ::keypad(stdscr, TRUE);
        ::set_escdelay(25);
        if (::has_colors() && ::start_color() == OK) {
            sixteen = COLORS >= 16 && COLOR_PAIRS > 16 * 8;
            colours = COLOR_PAIRS > 8 * 8 - 1;
            for (int b = 0; b < 8; ++b)
                for (int f = 0; f < (sixteen ? 16 : 8); ++f)
                    if (short p = pairOf(f, b)) ::init_pair(p, static_cast<short>(f), static_cast<short>(b));
        }
        for (int c = 0; c < 256; ++c) glyphs[c] = terminal::codePoint(glyph(static_cast<unsigned char>(c)));
        prepareEmergency();
        struct sigaction sa{};
        sa.sa_handler = onEndSignal;  // no SA_RESTART: a wait is cut short and sees the flag
        ::sigemptyset(&sa.sa_mask);
        for (size_t i = 0; i < std::size(EndSignals); ++i)
            // a signal ignored by whoever started us (nohup, a background job) stays ignored
            if (oldActions[i].sa_handler != SIG_IGN) ::sigaction(EndSignals[i], &sa, nullptr);
        stack_t alt{};
        alt.ss_sp = crashStack;
        alt.ss_size = sizeof crashStack;
        ::sigaltstack(&alt, &oldStack);
        struct sigaction crash{};
        crash.sa_handler = onCrashSignal;
        crash.sa_flags = SA_ONSTACK;
        ::sigemptyset(&crash.sa_mask);
        for (size_t i = 0; i < std::size(CrashSignals); ++i) ::sigaction(CrashSignals[i], &crash, &oldCrashActions[i]);
        current = this;
        return true;
    }

    void close() {
        if (!screen) return;
        if (!::isendwin()) ::endwin();
        for (size_t i = 0; i < std::size(EndSignals); ++i) ::sigaction(EndSignals[i], &oldActions[i], nullptr);
        for (size_t i = 0; i < std::size(CursesSignals); ++i)
            ::sigaction(CursesSignals[i], &oldCursesActions[i], nullptr);
        for (size_t i = 0; i < std::size(CrashSignals); ++i) ::sigaction(CrashSignals[i], &oldCrashActions[i], nullptr);
        ::sigaltstack(&oldStack, nullptr);
        ::delscreen(screen);
        screen = nullptr;
        current = nullptr;
    }

    void prepareEmergency() {
        emergencyLength = 0;
        for (const char* cap : {"rmcup", "cnorm", "sgr0", "rmkx"}) {
            const char* s = ::tigetstr(cap);
            if (!s || s == reinterpret_cast<const char*>(-1) || std::strstr(s, "$<")) continue;
            size_t n = std::strlen(s);
            if (emergencyLength + n > sizeof emergencyText) break;
            std::memcpy(emergencyText + emergencyLength, s, n);
            emergencyLength += n;
        }
    }

    short pairOf(int fore, int back) const {
        int p = sixteen ? 1 + fore + 16 * back : 1 + fore + 8 * back;
        return p < COLOR_PAIRS ? static_cast<short>(p) : 0;
    }

    void checkSignal() {
        if (pendingSignal != 0) {
            endCode = 128 + pendingSignal;
            throw ProgramEnd{};
        }
    }

    // --- screen ------------------------------------------------------------------------------
    void put(int y, int x, char32_t c, uint8_t attr, bool mono) {
        auto cc = terminal::cellColors(attr, mono, sixteen);
        attr_t a = cc.bold ? A_BOLD : A_NORMAL;
        short pair = 0;
        if (colours) {
            pair = pairOf(cc.fore, cc.back);
        } else if (!mono) {
            if (attr & 0x70) a |= A_REVERSE;
            if (attr & 0x08) a |= A_BOLD;
        }
        wchar_t w[2] = {static_cast<wchar_t>(c), L'\0'};
        cchar_t cell;
        ::setcchar(&cell, w, a, pair, nullptr);
        ::mvwadd_wch(stdscr, y, x, &cell);  // the bottom-right cell reports ERR but is drawn
    }

    void showTooSmall(int lines, int cols) {
        ::werase(stdscr);
        ::curs_set(0);
        // word-wrapped to the width there is, counted in characters, not bytes
        auto width = [](const std::string& t) {
            int n = 0;
            for (unsigned char c : t) n += (c & 0xC0) != 0x80;
            return n;
        };
        std::string text = TooSmall, line;
        int y = 0;
        for (size_t at = 0; at < text.size() && y < lines;) {
            size_t end = std::min(text.find(' ', at), text.size());
            std::string word = text.substr(at, end - at);
            if (!line.empty() && width(line) + 1 + width(word) > cols) {
                ::mvwaddstr(stdscr, y++, 0, line.c_str());
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            at = end + 1;
        }
        if (y < lines) ::mvwaddstr(stdscr, y, 0, line.c_str());
    }

    void draw() {
        auto& s = detail::m();
        if (!dirty && s.seq == drawnSeq) return;
        int lines = ::getmaxy(stdscr), cols = ::getmaxx(stdscr);
        bool small = lines < Rows || cols < Cols;
        if (dirty || small != tooSmall) ::werase(stdscr);
        tooSmall = small;
        if (small) {
            showTooSmall(lines, cols);
        } else {
            bool mono = s.colorSwitch == 0;
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Cols; ++c) {
                    unsigned char ch = s.chars[r * Cols + c];
                    uint8_t attr = s.attrs[r * Cols + c];
                    bool blank = ch == ' ' || ch == 0 || ch == 255;
                    if (s.mode != 0 && blank) {
                        char32_t b = terminal::brailleCell(s.pixels, s.width, s.height, r + 1, c + 1);
                        put(r, c, b == 0x2800 ? U' ' : b, 0x07, mono);
                    } else {
                        put(r, c, glyphs[ch], attr, mono);
                    }
                }
            ::curs_set(s.cursorVisible ? 1 : 0);
            ::wmove(stdscr, s.row - 1, s.col - 1);
        }
        ::wrefresh(stdscr);
        dirty = false;
        drawnSeq = s.seq;
    }

    // Read errors and end of input come back at once instead of after the wait: the terminal
    // is gone when poll says so, or when that goes on.
    void checkLost(std::chrono::steady_clock::duration waited) {
        struct pollfd p{STDIN_FILENO, POLLIN, 0};
        bool gone = ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
        if (waited < std::chrono::milliseconds(1)) {
            if (++quickErrors > 100) gone = true;
        } else {
            quickErrors = 0;
        }
        if (gone) {
            endCode = 1;
            throw ProgramEnd{};
        }
    }

    void hardcopy() {
        draw();
        try {
            printScreen();
        } catch (const RunError&) {
            ::beep();
        }
    }

    // The terminal is taken over only when the screen, the keyboard or the speaker is first
    // needed, so a program that only asks the BIOS (the display test) leaves it untouched.
    void need() {
        if (screen) return;
        const char* failure = nullptr;
        if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
            failure = "Dieses Programm läuft nur in einem Terminal.\n";
        else if (!open()) failure = "Das Terminal lässt sich nicht einrichten (TERM prüfen).\n";
        if (failure) {
            std::fputs(failure, stderr);
            endCode = 1;
            throw ProgramEnd{};
        }
    }

    // --- Frontend ----------------------------------------------------------------------------
    Bytes nextKey(bool block) override {
        need();
        for (;;) {
            checkSignal();
            draw();
            // A poll that finds no key waits for one before it comes back, so that a program
            // polling in a loop wakes a few times a second instead of spinning; but the first
            // poll of such a loop comes back at once, so what the program does between polls
            // (the echo that puts the cursor after a prompt) is drawn before the wait, not after.
            bool wait = block || idlePolls;
            ::wtimeout(stdscr, wait ? terminal::WaitMs : 0);
            wint_t ch = 0;
            auto start = std::chrono::steady_clock::now();
            int r = ::wget_wch(stdscr, &ch);
            checkSignal();
            Bytes k;
            if (r == ERR) {
                if (wait) checkLost(std::chrono::steady_clock::now() - start);
            } else {
                quickErrors = 0;
                bool fkey = r == KEY_CODE_YES;
                if (fkey && ch == KEY_RESIZE) {
                    dirty = true;
                    draw();
                } else if (!tooSmall) {  // nothing reaches the program while it cannot be seen
                    k = terminal::pcKey(static_cast<int>(ch), fkey);
                    if (terminal::isHardcopyKey(k)) {
                        hardcopy();
                        k.clear();
                    }
                }
            }
            idlePolls = k.empty() && !block;
            if (!k.empty() || !block) return k;
        }
    }

    void beep() override {
        need();
        ::beep();
    }
    void tone(float, float) override { beep(); }

    void pause(long rounds) override {
        need();
        draw();
        if (rounds <= 0) return;
        long long us = rounds * 300LL;  // 0.3 ms a round
        struct timespec left{static_cast<time_t>(us / 1000000), static_cast<long>(us % 1000000) * 1000};
        while (::nanosleep(&left, &left) != 0 && errno == EINTR) checkSignal();
        checkSignal();
    }

    void printerWrite(const Bytes& bytes) override {
        terminal::printerWrite(printer, terminal::printerPath(), bytes, [this] { checkSignal(); });
    }

    [[noreturn]] void startProgram(const std::string& path, const Bytes& name) override {
        std::string arg0 = name;
        char* argv[] = {arg0.data(), nullptr};
        std::fflush(stdout);
        if (screen) ::endwin();
        ::execv(path.c_str(), argv);
        // still here: back to the screen, and the caller hears of a missing program
        if (screen) {
            dirty = true;
            ::wrefresh(stdscr);
            draw();
        }
        raise(ErrFileNotFound);
    }

    uint16_t equipment() override {
        const char* d = std::getenv("KORVELIN_DISPLAY");
        return d && std::strcmp(d, "mono") == 0 ? 0x0030 : 0x0020;
    }

    Date today() override {
        std::time_t t = std::time(nullptr);
        struct tm lt{};
        ::localtime_r(&t, &lt);
        return Date{lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900};
    }

    std::string programFolder() override {
        char buf[PATH_MAX];
        ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n <= 0) return {};
        std::string p(buf, static_cast<size_t>(n));
        size_t slash = p.rfind('/');
        if (slash == std::string::npos) return ".";
        return slash == 0 ? "/" : p.substr(0, slash);
    }

    std::string dataFolder() override { return "."; }
};

// Whatever way the process takes out, the terminal is left as it was found.
void restoreAtExit() {
    if (current && current->screen && !::isendwin()) ::endwin();
}

}  // namespace

int runTerminal(int, char**, const std::function<void()>& body) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        std::atexit(restoreAtExit);
        std::set_terminate([] {
            restoreAtExit();
            std::abort();
        });
    }
    TerminalFrontend fe;
    detail::setFrontend(&fe);
    detail::resetMachine();
    int code = 0;
    std::string failure;
    try {
        body();
    } catch (const ProgramEnd&) {
        code = fe.endCode;
    } catch (const RunError& e) {
        failure = "Laufzeitfehler " + std::to_string(e.number);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unbekannter Fehler";
    }
    fe.close();
    terminal::closePrinter(fe.printer);
    detail::setFrontend(nullptr);
    if (!failure.empty()) {
        std::fprintf(stderr, "Programm abgebrochen: %s\n", failure.c_str());
        code = 1;
    }
    return code;
}

}  // namespace pc

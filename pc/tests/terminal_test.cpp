/*
 * Tests the terminal front end's key, braille, colour and printer functions without opening a
 * terminal. The first three are checked by tables; the printer is checked on temporary files and
 * named pipes, where the test plays the printer by reading the pipe, leaving it full or closing
 * it. A PrinterPort carries the open descriptor from one printerWrite to the next, so tests that
 * share a port cover retries, and those with a fresh port cover a new program. Printouts that have
 * to wait run on a second thread. NCURSES_NOMACROS must stand before curses.h, which would
 * otherwise define macros with common names that clash with C++ code.
 */
#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "terminal.h"

namespace t = pc::terminal;
namespace fs = std::filesystem;
using pc::Bytes;

TEST(TerminalKeys, CursesCodesBecomePcKeys) {
    struct Case {
        int code;
        // Key codes and characters overlap in number, so the code alone does not tell what was
        // pressed; KEY_UP appears below in both roles.
        bool functionKey;
        Bytes want;
    };
    // Function keys become a zero byte and a second byte, which is why those Bytes are given a
    // length: a plain literal would end at the zero. Characters go to their code page byte, such
    // as U+00E4 to 0x84, or to "" where there is none. 0x10 has to come through for isHardcopyKey
    // to see it.
    const Case cases[] = {
        {KEY_UP, true, pc::key::Up},
        {KEY_DOWN, true, pc::key::Down},
        {KEY_LEFT, true, pc::key::Left},
        {KEY_RIGHT, true, pc::key::Right},
        {KEY_HOME, true, pc::key::Home},
        {KEY_END, true, pc::key::End},
        {KEY_IC, true, pc::key::Insert},
        {KEY_DC, true, pc::key::Delete},
        {KEY_PPAGE, true, pc::key::PageUp},
        {KEY_NPAGE, true, pc::key::PageDown},
        {KEY_FIND, true, pc::key::Home},
        {KEY_SELECT, true, pc::key::End},
        {KEY_F(1), true, Bytes("\0;", 2)},
        {KEY_F(10), true, Bytes("\0D", 2)},
        {KEY_F(11), true, ""},
        {KEY_F(12), true, pc::key::F12},
        {KEY_ENTER, true, pc::key::Enter},
        {KEY_BACKSPACE, true, pc::key::Backspace},
        {KEY_MOUSE, true, ""},
        {KEY_B2, true, ""},
        {'\n', false, pc::key::Enter},
        {'\r', false, pc::key::Enter},
        {0x7F, false, pc::key::Backspace},
        {'\b', false, pc::key::Backspace},
        {'\t', false, "\t"},
        {0x1B, false, pc::key::Esc},
        {0x10, false, "\x10"},
        {0, false, ""},
        {'a', false, "a"},
        {'?', false, "?"},
        {U'ä', false, "\x84"},
        {U'ö', false, "\x94"},
        {U'ü', false, "\x81"},
        {U'Ä', false, "\x8E"},
        {U'Ö', false, "\x99"},
        {U'Ü', false, "\x9A"},
        {U'ß', false, "\xE1"},
        {U'°', false, "\xF8"},
        {U'€', false, ""},
        {0x85, false, ""},       // a C1 control
        {KEY_UP, false, ""},     // the same number as a character has no PC code
        {0x1F600, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t::pcKey(c.code, c.functionKey), c.want) << "code " << c.code << " function " << c.functionKey;
}

TEST(TerminalKeys, HardcopyKeys) {
    EXPECT_TRUE(t::isHardcopyKey(pc::key::F12));
    EXPECT_TRUE(t::isHardcopyKey("\x10"));
    // The two-byte key that ends in 0x10 shows that the whole key must match, not just its last
    // byte.
    for (const Bytes& k : {Bytes("p"), Bytes("P"), pc::key::End, Bytes("\0\x10", 2), Bytes()})
        EXPECT_FALSE(t::isHardcopyKey(k));
}

TEST(TerminalBraille, OnePixelLightsOneDotOfOneCell) {
    struct Case {
        int width, height, x, y, row, col;
        char32_t want;
    };
    // clang-format off: a case a row
    const Case cases[] = {
        {640, 200, 0, 0, 1, 1, 0x2801},
        {640, 200, 3, 1, 1, 1, 0x2801},
        {640, 200, 4, 0, 1, 1, 0x2808},
        {640, 200, 0, 2, 1, 1, 0x2802},
        {640, 200, 5, 5, 1, 1, 0x2820},
        {640, 200, 0, 6, 1, 1, 0x2840},
        {640, 200, 7, 7, 1, 1, 0x2880},
        {640, 200, 8, 0, 1, 2, 0x2801},
        {640, 200, 0, 8, 2, 1, 0x2801},
        {640, 200, 639, 199, 25, 80, 0x2880},
        {720, 348, 0, 0, 1, 1, 0x2801},
        {720, 348, 8, 12, 1, 1, 0x2880},  // cells of 9 x 13 or 14 pixels
        {720, 348, 9, 13, 2, 2, 0x2801},
        {720, 348, 719, 347, 25, 80, 0x2880},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A cell has two dots across and four down. At 640 x 200 it measures 8 x 8 pixels, so a
        // dot covers 4 x 2: pixel (5, 5) falls in the right column, third dot down, which is bit
        // 0x20. At 720 x 348 a row is 13.92 pixels high, so row 2 starts at pixel row 13.
        std::vector<uint8_t> page(static_cast<size_t>(c.width) * c.height, 0);
        page[static_cast<size_t>(c.y) * c.width + c.x] = 1;
        for (int r = 1; r <= pc::Rows; ++r)
            for (int col = 1; col <= pc::Cols; ++col) {
                // Going through all cells shows that a pixel lights its own cell and no neighbour,
                // also where the row heights are uneven.
                char32_t want = r == c.row && col == c.col ? c.want : 0x2800;
                ASSERT_EQ(t::brailleCell(page, c.width, c.height, r, col), want)
                    << "pixel " << c.x << "," << c.y << " of " << c.width << " x " << c.height << ", cell " << r << ","
                    << col;
            }
    }
}

TEST(TerminalBraille, FullCellLightsAllDots) {
    std::vector<uint8_t> page(720 * 348, 1);
    EXPECT_EQ(t::brailleCell(page, 720, 348, 13, 40), char32_t(0x28FF));
    // Without a page, as with size 0 x 0, the cell is blank and no pixel may be read.
    EXPECT_EQ(t::brailleCell({}, 0, 0, 1, 1), char32_t(0x2800));
}

TEST(TerminalColours, AttributeInPcOrder) {
    struct Case {
        uint8_t attr;
        bool mono, sixteen;
        t::CellColors want;
    };
    // The PC has blue in bit 0 and red in bit 2, curses the other way round, so these bits change
    // places. In 0x1E the background 1 becomes 4, blue; the foreground 14 is 6 plus the bright
    // bit, and 6 becomes 3, yellow. The bright bit then adds 8, or gives bold where there are
    // eight colours.
    const Case cases[] = {
        {0x07, false, true, {COLOR_WHITE, COLOR_BLACK, false}},
        {0x1E, false, true, {COLOR_YELLOW + 8, COLOR_BLUE, false}},
        {0x1E, false, false, {COLOR_YELLOW, COLOR_BLUE, true}},
        {0x4F, false, true, {COLOR_WHITE + 8, COLOR_RED, false}},
        {0x31, false, true, {COLOR_BLUE, COLOR_CYAN, false}},
        {0x62, false, true, {COLOR_GREEN, COLOR_YELLOW, false}},
        {0x75, false, true, {COLOR_MAGENTA, COLOR_WHITE, false}},
        {0x53, false, false, {COLOR_CYAN, COLOR_MAGENTA, false}},
        {0x24, false, true, {COLOR_RED, COLOR_GREEN, false}},
        {0x08, false, true, {COLOR_BLACK + 8, COLOR_BLACK, false}},
        {0xF4, false, true, {COLOR_RED, COLOR_WHITE, false}},  // the blink bit is not a colour
        {0x1E, true, true, {COLOR_WHITE, COLOR_BLACK, false}},
        {0x70, true, false, {COLOR_WHITE, COLOR_BLACK, false}},
    };
    for (const auto& c : cases) {
        auto got = t::cellColors(c.attr, c.mono, c.sixteen);
        EXPECT_EQ(got.fore, c.want.fore) << int(c.attr);
        EXPECT_EQ(got.back, c.want.back) << int(c.attr);
        EXPECT_EQ(got.bold, c.want.bold) << int(c.attr);
    }
}

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp writes the final name over the X's, so it needs a string of its own that can be
        // changed.
        std::string tmpl = (fs::temp_directory_path() / "korvelin-prn.XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

Bytes contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Leaves the port as printerWrite left it, so that a test can look at it or try again on it. 0
// means no error; exceptions other than RunError pass through.
int errorOf(t::PrinterPort& port, const std::string& path, const Bytes& bytes) {
    try {
        t::printerWrite(port, path, bytes);
    } catch (const pc::RunError& e) {
        return e.number;
    }
    return 0;
}

// One printer statement of a program that has just started.
int errorOf(const std::string& path, const Bytes& bytes) {
    t::PrinterPort port;
    int err = errorOf(port, path, bytes);
    t::closePrinter(port);
    return err;
}

void appendToPrinter(const fs::path& path, const Bytes& bytes) {
    t::PrinterPort port;
    t::printerWrite(port, path, bytes);
    t::closePrinter(port);
}

}  // namespace

TEST(TerminalPrinter, AppendsRawBytes) {
    TempDir d;
    auto file = d.path / "LPT1.prn";
    // The second text holds zero bytes and so needs its length. The zeros, 0xFF and the lone
    // carriage return have to reach the file unchanged, and the second run must add to the file,
    // not replace it.
    const Bytes first("\x1b@Gr\x81\xe1" "e\r\n", 10), second("\x1b*\0\x02\x00\xff\x0d", 7);
    appendToPrinter(file, first);
    appendToPrinter(file, second);
    EXPECT_EQ(contents(file), first + second);
}

TEST(TerminalPrinter, PipeReaderSeesOnePrintoutAcrossStatements) {
    TempDir d;
    const auto pipe = d.path / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opened before the first printout, since a pipe without a reader counts as a printer that is
    // off. O_NONBLOCK lets the open return although there is no writer yet, and lets the reads
    // below report an empty pipe.
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    t::PrinterPort port;
    Bytes got;
    char buf[16];
    for (const Bytes& statement : {Bytes("\x1b@"), Bytes("line\r\n")}) {
        t::printerWrite(port, pipe, statement);
        ssize_t n = ::read(reader, buf, sizeof buf);
        ASSERT_GT(n, 0);
        got.append(buf, static_cast<size_t>(n));
        // between statements the reader waits for more instead of meeting the end
        EXPECT_EQ(::read(reader, buf, sizeof buf), -1);
        // EAGAIN means empty with a writer still connected; a closed port would make the read
        // return 0, as it does after closePrinter.
        EXPECT_EQ(errno, EAGAIN);
    }
    t::closePrinter(port);
    EXPECT_EQ(::read(reader, buf, sizeof buf), 0);
    ::close(reader);
    EXPECT_EQ(got, "\x1b@line\r\n");
}

TEST(TerminalPrinter, RetryAfterNotReadyOpensAnew) {
    TempDir d;
    const auto pipe = d.path / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    t::PrinterPort port;
    EXPECT_EQ(errorOf(port, pipe, "x"), pc::ErrDeviceFault);  // nobody reads yet: off
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // switched on
    ASSERT_GE(reader, 0);
    EXPECT_EQ(errorOf(port, pipe, "y"), 0);
    char c = 0;
    EXPECT_EQ(::read(reader, &c, 1), 1);
    // y comes first, so the x of the failed attempt was not kept for later.
    EXPECT_EQ(c, 'y');
    // the reader goes mid-printout: off again, and back once there is a reader
    ::close(reader);
    // Here the port is still open from y and the write itself meets the missing reader. That has
    // to come back as error 25, not as the SIGPIPE that by default ends the process.
    EXPECT_EQ(errorOf(port, pipe, "z"), pc::ErrDeviceFault);
    reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_EQ(errorOf(port, pipe, "w"), 0);
    EXPECT_EQ(::read(reader, &c, 1), 1);
    EXPECT_EQ(c, 'w');
    t::closePrinter(port);
    ::close(reader);
}

TEST(TerminalPrinter, NotReadyIsError25) {
    TempDir d;
    ASSERT_EQ(::mkfifo((d.path / "pipe").c_str(), 0600), 0);
    // The cases fail at different points: a missing folder and a path that is itself a folder
    // cannot be opened for writing, while /dev/full opens and then refuses the bytes.
    for (const std::string& path : {(d.path / "no" / "such").string(), d.path.string(), std::string("/dev/full"),
                                    (d.path / "pipe").string()})  // a pipe nobody reads: off, not a hang
        EXPECT_EQ(errorOf(path, "x\r\n"), pc::ErrDeviceFault) << path;
    EXPECT_FALSE(fs::exists(d.path / "no"));
}

TEST(TerminalPrinter, PipeWhoseReaderGoesIsError25) {
    TempDir d;
    const auto pipe = d.path / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    int writer = ::open(pipe.c_str(), O_WRONLY);  // keeps the read below waiting for the printout
    ASSERT_GE(reader, 0);
    ASSERT_GE(writer, 0);
    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    int err = 0;
    std::thread printout([&] { err = errorOf(pipe, Bytes(1 << 20, 'x')); });  // more than a pipe holds
    char first = 0;
    // An expectation and not an assertion: returning from here would destroy a thread not yet
    // joined, which ends the whole test program.
    EXPECT_EQ(::read(reader, &first, 1), 1);  // the printout has begun; now the reader goes
    ::close(reader);
    ::close(writer);
    // err is written by the other thread and may be read only after the join.
    printout.join();
    EXPECT_EQ(err, pc::ErrDeviceFault);
}

namespace {

// A printer pipe whose reader holds it open and reads only when told: the printer takes what
// the pipe holds, then nothing, as a printer out of paper or a spooler that hangs.
struct StuckPrinter {
    // Declared before pipe, which is built from its path, and therefore destroyed last, after the
    // destructor has closed the reader.
    TempDir d;
    fs::path pipe = d.path / "pipe";
    int reader = -1;
    StuckPrinter() {
        // The reader stays -1 if either call fails, and the tests assert on it before they print.
        // O_NONBLOCK also lets drain stop at an empty pipe instead of waiting.
        if (::mkfifo(pipe.c_str(), 0600) == 0) reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    }
    ~StuckPrinter() {
        if (reader >= 0) ::close(reader);
    }
    // reads what is there; the printer's bytes in order
    Bytes drain() {
        Bytes got;
        char buf[65536];
        for (ssize_t n; (n = ::read(reader, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
        return got;
    }
    bool full() const {
        int held = 0;
        // Compares the bytes waiting in the pipe with its capacity; once they are equal, the
        // writer can put in nothing more and has to wait.
        return ::ioctl(reader, FIONREAD, &held) == 0 && held >= ::fcntl(reader, F_GETPIPE_SZ);
    }
};

constexpr auto Generous = std::chrono::seconds(30);

// Waits for a printout that runs on a thread. One that does not come back is set free by reading
// everything, so the test fails instead of hanging.
bool cameBack(std::future<void>& printout, StuckPrinter& printer) {
    // When this function returns, the printout has ended either way. That matters because the
    // future of std::async waits in its destructor, so a test that left earlier would hang there.
    if (printout.wait_for(Generous) == std::future_status::ready) return true;
    while (printout.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) printer.drain();
    return false;
}

// Of a type that a signal handler may write. The signal is sent to the printing thread itself, so
// the handler runs on the thread that reads the flag.
volatile std::sig_atomic_t endSignal = 0;
extern "C" void noteEndSignal(int) { endSignal = 1; }

}  // namespace

TEST(TerminalPrinter, PrinterThatStopsTakingBytesIsError25AfterTheTimeOut) {
    StuckPrinter printer;
    ASSERT_GE(printer.reader, 0);
    t::PrinterPort port;
    port.stallLimit = std::chrono::milliseconds(200);
    int err = 0;
    auto start = std::chrono::steady_clock::now();
    auto printout = std::async(std::launch::async, [&] { err = errorOf(port, printer.pipe, Bytes(1 << 20, 'x')); });
    ASSERT_TRUE(cameBack(printout, printer)) << "the printout waited for the printer without end";
    EXPECT_EQ(err, pc::ErrDeviceFault);
    EXPECT_GE(std::chrono::steady_clock::now() - start, port.stallLimit) << "gave up before the time-out";
    EXPECT_EQ(port.fd, -1);
    // the printer taking bytes again: the retry opens it anew and the bytes follow what it held
    Bytes held = printer.drain();
    // What the pipe took before the stall is still in it. Draining it also makes room, without
    // which y would run into the time-out as well.
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(errorOf(port, printer.pipe, "y"), 0);
    EXPECT_EQ(printer.drain(), "y");
    t::closePrinter(port);
}

TEST(TerminalPrinter, SlowPrinterIsNoFault) {
    // it takes a little at a time: the printout runs longer than the time-out and is whole
    StuckPrinter printer;
    ASSERT_GE(printer.reader, 0);
    t::PrinterPort port;
    port.stallLimit = std::chrono::milliseconds(500);
    // With a pipe of 64 KiB, the usual size on Linux, 448 KiB must be read before the last byte
    // fits. At 8 KiB each 20 ms that is 56 reads, over a second and so past the 500 ms limit,
    // though each single pause is far below it.
    Bytes printout(512 * 1024, 0);
    // The pattern repeats every 251 bytes, which fits no power-of-two block size, so a block lost,
    // doubled or out of place shows up.
    for (size_t i = 0; i < printout.size(); ++i) printout[i] = static_cast<char>(i * 7 % 251);
    int err = -1;
    auto start = std::chrono::steady_clock::now();
    auto writing = std::async(std::launch::async, [&] { err = errorOf(port, printer.pipe, printout); });
    Bytes got;
    char buf[8192];
    while (writing.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        ssize_t n = ::read(printer.reader, buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<size_t>(n));
    }
    // The writer is done once the rest fits in the pipe, so the tail is still waiting there.
    got += printer.drain();
    EXPECT_GT(std::chrono::steady_clock::now() - start, port.stallLimit);
    EXPECT_EQ(err, 0);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not half a megabyte
    // of bytes.
    EXPECT_TRUE(got == printout) << got.size() << " of " << printout.size() << " bytes";
    t::closePrinter(port);
}

TEST(TerminalPrinter, EndSignalEndsAWaitForThePrinter) {
    StuckPrinter printer;
    ASSERT_GE(printer.reader, 0);
    struct sigaction note{}, old{};
    note.sa_handler = noteEndSignal;  // no SA_RESTART, as the terminal's end signals
    ::sigemptyset(&note.sa_mask);
    ASSERT_EQ(::sigaction(SIGUSR1, &note, &old), 0);
    endSignal = 0;
    // A type of its own, so that catching it proves that printerWrite let through what checkSignal
    // threw.
    struct Ended {};
    t::PrinterPort port;
    port.stallLimit = std::chrono::minutes(10);  // so only the signal can end it
    bool ended = false;
    std::promise<pthread_t> writer;
    auto printout = std::async(std::launch::async, [&] {
        // Hands over the thread's id before the printout starts, as the signal must go to this
        // thread and not to the one running the test.
        writer.set_value(::pthread_self());
        try {
            t::printerWrite(port, printer.pipe, Bytes(1 << 20, 'x'), [] {
                if (endSignal) throw Ended{};
            });
        } catch (const Ended&) {
            ended = true;
        }
    });
    pthread_t thread = writer.get_future().get();
    auto deadline = std::chrono::steady_clock::now() + Generous;
    // The signal is held back until the pipe is full, so that it meets a printout under way that
    // has run out of room, not one that has yet to begin.
    while (!printer.full() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(printer.full());
    ::pthread_kill(thread, SIGUSR1);
    // Kept in a variable so that the old signal handler is back in place before the result is
    // checked.
    bool back = cameBack(printout, printer);
    ::sigaction(SIGUSR1, &old, nullptr);
    EXPECT_TRUE(back) << "the signal waited for the printer";
    EXPECT_TRUE(ended);
    t::closePrinter(port);
}

TEST(TerminalPrinter, FailedWriteLeavesTheFileAsItWas) {
    TempDir d;
    auto file = d.path / "LPT1.prn";
    appendToPrinter(file, "old");
    struct rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process; with it
    // ignored, the write fails with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // The file already holds 3 bytes, so 7 of the 100 still fit. These must be taken out again for
    // the file to read "old" afterwards. The hard limit stays as it is, so the soft one can be
    // raised again.
    small.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, the test's own output files included, so it is lifted
    // before anything is checked.
    int err = errorOf(file, Bytes(100, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(err, pc::ErrDeviceFault);
    EXPECT_EQ(contents(file), "old");
}

TEST(TerminalPrinter, PathFromTheSetting) {
    const char* saved = std::getenv("KORVELIN_PRINTER");
    // Copied because the changes to the environment below may invalidate the pointer. After them
    // saved serves just to tell a variable that was unset from one that was empty.
    std::string keep = saved ? saved : "";
    ::unsetenv("KORVELIN_PRINTER");
    EXPECT_EQ(t::printerPath(), "LPT1.prn");
    ::setenv("KORVELIN_PRINTER", "", 1);
    EXPECT_EQ(t::printerPath(), "LPT1.prn");
    ::setenv("KORVELIN_PRINTER", "/dev/usb/lp0", 1);
    EXPECT_EQ(t::printerPath(), "/dev/usb/lp0");
    if (saved) ::setenv("KORVELIN_PRINTER", keep.c_str(), 1);
    else ::unsetenv("KORVELIN_PRINTER");
}

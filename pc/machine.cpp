// The machine state and the operations on it that both front ends share.
#include "machine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pc {
namespace detail {

namespace {
// Assigned over in place by resetMachine, so references handed out by m() stay valid across a
// reset.
Machine machine;
}

Machine& m() { return machine; }

void setFrontend(Frontend* fe) { machine.fe = fe; }

// The front end pointer is saved first because a fresh Machine holds a null one. The cells start
// as zero bytes and are filled with blanks afterwards.
void resetMachine() {
    Frontend* fe = machine.fe;
    machine = Machine{};
    machine.fe = fe;
    machine.chars.fill(' ');
    machine.attrs.fill(attribute());
}

// Only three background bits and four foreground bits survive: color(31, 15) is accepted and gives
// 0x7F, so bit 7 is never set.
uint8_t attribute() { return static_cast<uint8_t>(((machine.back & 7) << 4) | (machine.fore & 15)); }

Frontend& fe() {
    if (!machine.fe) raise(ErrIllegalCall);
    return *machine.fe;
}

}  // namespace detail

using detail::m;

namespace {

void clearCells() {
    m().chars.fill(' ');
    m().attrs.fill(detail::attribute());
}

// Rows 2 to 25 move up one and the last row is blanked in the current colours. The column is left
// alone, since newLine has already set it to 1.
void scroll() {
    auto& s = m();
    std::copy(s.chars.begin() + Cols, s.chars.end(), s.chars.begin());
    std::copy(s.attrs.begin() + Cols, s.attrs.end(), s.attrs.begin());
    std::fill(s.chars.end() - Cols, s.chars.end(), ' ');
    std::fill(s.attrs.end() - Cols, s.attrs.end(), detail::attribute());
    if (s.mode != 0) {
        // graphics scroll by one text row
        int rowPx = s.mode == 3 ? 14 : 8;  // the height of a text cell on the page
        // One text row is 14 * 720 = 10080 pixels in mode 3 and 8 * 640 = 5120 in mode 2. The
        // minimum keeps the copy inside the vector.
        size_t shift = std::min(s.pixels.size(), static_cast<size_t>(rowPx) * s.width);
        std::copy(s.pixels.begin() + shift, s.pixels.end(), s.pixels.begin());
        std::fill(s.pixels.end() - shift, s.pixels.end(), 0);
    }
    s.row = Rows;
}

void newLine() {
    auto& s = m();
    s.wrapPending = false;
    s.col = 1;
    if (++s.row > Rows) scroll();
}

// Writes at the cursor without moving it, which lets lineInput blank a cell in place; putChar does
// the advancing.
void setCell(unsigned char c) {
    auto& s = m();
    int i = (s.row - 1) * Cols + (s.col - 1);
    s.chars[i] = c;
    s.attrs[i] = detail::attribute();
    if (s.mode != 0) detail::drawGlyph(s.row, s.col, c);
}

// As on the PC, the line wraps only when the next character comes, so that the last cell of
// row 25 can be written without scrolling and a full row followed by a line end is one line.
void putChar(unsigned char c) {
    auto& s = m();
    if (s.wrapPending) newLine();
    setCell(c);
    if (s.col < Cols) ++s.col;
    else s.wrapPending = true;
}

}  // namespace

// --- text screen ---------------------------------------------------------------------------
void screenMode(int mode) {
    auto& s = m();
    if (mode != 0 && mode != 2 && mode != 3) raise(ErrIllegalCall);
    // Asking for the current mode changes nothing: the screen is kept, whereas a real switch
    // clears it.
    if (mode == s.mode) return;
    s.mode = mode;
    s.width = mode == 2 ? 640 : mode == 3 ? 720 : 0;
    s.height = mode == 2 ? 200 : mode == 3 ? 348 : 0;
    // Text mode gets an empty page of size 0 x 0, so the bounds tests in plot and pixel turn down
    // every coordinate there.
    s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);
    // Must come before clearCells, which fills the attributes from the current colours.
    if (mode != 0) s.fore = 7, s.back = 0;
    clearCells();
    s.row = s.col = 1;
    s.wrapPending = false;
    ++s.seq;
}

int currentMode() { return m().mode; }

void colorSwitch(int on) {
    m().colorSwitch = on;
    ++m().seq;
}

void color(int fore, int back) {
    if (fore < 0 || fore > 31 || back < 0 || back > 15) raise(ErrIllegalCall);
    m().fore = fore;
    m().back = back;
    ++m().seq;
}

void cls() {
    auto& s = m();
    clearCells();
    std::fill(s.pixels.begin(), s.pixels.end(), 0);
    s.row = s.col = 1;
    s.wrapPending = false;
    ++s.seq;
}

void locate(int row, int col) {
    if (row < 1 || row > Rows || col < 1 || col > Cols) raise(ErrIllegalCall);
    // With a wrap pending the cursor already reports column 80, yet a locate to that cell must
    // still drop the flag, or the next character would start a new line instead of overwriting it.
    auto& s = m();
    // a prompt that polls re-places the cursor where it stands: no redraw for that
    if (s.row == row && s.col == col && !s.wrapPending) return;
    s.row = row;
    s.col = col;
    s.wrapPending = false;
    ++s.seq;
}

void cursorShape(bool visible, int start, int stop) {
    if (start < 0 || start > 31 || stop < 0 || stop > 31) raise(ErrIllegalCall);
    m().cursorVisible = visible;
    m().cursorStart = start;
    m().cursorStop = stop;
    ++m().seq;
}

// Control codes get no special treatment: a CR or LF in the text fills a cell like any other code.
// Only newLine ends a row.
void print(const Bytes& text) {
    if (text.empty()) return;
    for (unsigned char c : text) putChar(c);
    ++m().seq;
}

void printLine(const Bytes& text) {
    print(text);
    newLine();
}

void printAt(int row, int col, const Bytes& text) {
    locate(row, col);
    print(text);
}

int cursorRow() { return m().row; }
int cursorCol() { return m().col; }

unsigned char cellChar(int row, int col) {
    if (row < 1 || row > Rows || col < 1 || col > Cols) raise(ErrIllegalCall);
    return m().chars[(row - 1) * Cols + col - 1];
}
uint8_t cellAttr(int row, int col) {
    if (row < 1 || row > Rows || col < 1 || col > Cols) raise(ErrIllegalCall);
    return m().attrs[(row - 1) * Cols + col - 1];
}
Bytes rowText(int row) {
    if (row < 1 || row > Rows) raise(ErrIllegalCall);
    return Bytes(m().chars.begin() + (row - 1) * Cols, m().chars.begin() + row * Cols);
}

// --- graphics ------------------------------------------------------------------------------
int graphicsWidth() { return m().width; }
int graphicsHeight() { return m().height; }

namespace {
// The check precedes the cast because converting NaN or a value too large for int is undefined.
// The limit also keeps the sums in line() far from overflow.
int pixelCoord(float v) {
    if (!std::isfinite(v) || std::fabs(v) > 32767) raise(ErrOverflow);
    return static_cast<int>(roundHalfEven(v));
}
// Points off the page are dropped silently, so a line may run past the edges. Any colour but 0 is
// stored as 1.
void plot(int x, int y, int c) {
    auto& s = m();
    if (x >= 0 && y >= 0 && x < s.width && y < s.height)
        s.pixels[static_cast<size_t>(y) * s.width + x] = static_cast<uint8_t>(c != 0);
}
void needGraphics() {
    if (m().mode == 0) raise(ErrIllegalCall);
}
}  // namespace

void pset(float x, float y, int c) {
    needGraphics();
    plot(pixelCoord(x), pixelCoord(y), c);
    ++m().seq;
}

void line(float fx1, float fy1, float fx2, float fy2, int c) {
    needGraphics();
    // All four ends are converted before the first dot, so an overflow raises with nothing drawn.
    int x1 = pixelCoord(fx1), y1 = pixelCoord(fy1), x2 = pixelCoord(fx2), y2 = pixelCoord(fy2);
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x1, y1, c);
        if (x1 == x2 && y1 == y2) break;
        // Both tests use the same doubled error, so one round can step in x and y together. From
        // (0,0) to (3,1), dx = 3, dy = -1 and err starts at 2; the dots are (0,0), (1,0), (2,1),
        // (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x1 += sx;
        if (e2 <= dx) err += dx, y1 += sy;
    }
    ++m().seq;
}

void box(float x1, float y1, float x2, float y2, int c) {
    line(x1, y1, x2, y1, c);
    line(x2, y1, x2, y2, c);
    line(x2, y2, x1, y2, c);
    line(x1, y2, x1, y1, c);
}

bool pixel(int x, int y) {
    auto& s = m();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return false;
    return s.pixels[static_cast<size_t>(y) * s.width + x] != 0;
}

uint8_t hercByte(int offset) {
    auto& s = m();
    if (s.mode != 3 || offset < 0 || offset >= HercPageSize) return 0;
    // Offset 0x2000 + 91 is bank 1, within 91: pixel row 1 * 4 + 1 = 5, byte column 1, so pixels 8
    // to 15.
    int bank = offset / 0x2000, within = offset % 0x2000;
    int y = (within / 90) * 4 + bank, c = within % 90;
    // A bank uses 87 rows of 90 bytes, 7830 of its 8192. The remainder maps to row 348 or beyond
    // and reads as 0.
    if (y >= 348) return 0;
    uint8_t b = 0;
    for (int k = 0; k < 8; ++k)
        if (s.pixels[static_cast<size_t>(y) * 720 + c * 8 + k]) b |= static_cast<uint8_t>(0x80 >> k);
    return b;
}

// --- keyboard ------------------------------------------------------------------------------
Bytes inkey() { return detail::fe().nextKey(false); }
Bytes waitKey() { return detail::fe().nextKey(true); }

Bytes lineInput(const Bytes& prompt) {
    print(prompt);
    Bytes text;
    for (;;) {
        Bytes k = waitKey();
        if (k == key::Enter) break;
        if (k == key::Backspace) {
            auto& s = m();
            // Keeps Backspace from eating into the prompt. The cursor also never goes back to the
            // row above: in column 1 the key is ignored and the text keeps its character, so text
            // and screen stay in step.
            if (text.empty()) continue;
            if (s.wrapPending)  // the cursor still stands on the last character typed
                s.wrapPending = false;
            else if (s.col > 1) --s.col;
            else continue;
            text.pop_back();
            setCell(' ');
            ++s.seq;
            continue;
        }
        // Drops the two-byte extended keys and control codes. The unsigned cast lets codes from
        // 128 up through, which a signed char would make negative.
        if (k.size() != 1 || static_cast<unsigned char>(k[0]) < 32) continue;
        text += k;
        print(k);
    }
    newLine();
    return text;
}

// --- speaker -------------------------------------------------------------------------------
void beep() { detail::fe().beep(); }
void tone(float frequency, float duration) {
    if (frequency < 37 || frequency > 32767 || duration < 0 || duration > 65535) raise(ErrIllegalCall);
    detail::fe().tone(frequency, duration);
}
void pause(long rounds) { detail::fe().pause(rounds); }

// --- printer -------------------------------------------------------------------------------
void lprint(const Bytes& text) {
    auto& s = m();
    Bytes out;
    int column = s.printerColumn;
    for (unsigned char c : text) {
        if (c == '\r') {
            column = 0;
        } else if (c != '\n') {
            // The break goes in only before a character that would not fit: at width 80, 80
            // characters and then CR LF make one line, and the 81st character forces a break.
            if (s.printerWidth != 255 && column >= s.printerWidth) {
                out += "\r\n";
                column = 0;
            }
            ++column;
        }
        out += static_cast<char>(c);
    }
    detail::fe().printerWrite(out);  // raises 25 before anything counts as printed
    s.printerColumn = column;
}

void lprintLine(const Bytes& text) { lprint(text + "\r\n"); }

void lprintWidth(int width) {
    if (width < 1 || width > 255) raise(ErrIllegalCall);
    m().printerWidth = width;
}

// --- BIOS ----------------------------------------------------------------------------------
uint16_t equipmentWord() { return detail::fe().equipment(); }

namespace {
// Mirrors the byte, so 0x03 becomes 0xC0. 0xB0 would become 0x0D, a carriage return, and is sent
// as 0 instead.
Bytes reversedBits(uint8_t b) {
    uint8_t r = 0;
    for (int k = 0; k < 8; ++k)
        if (b & (1 << k)) r |= static_cast<uint8_t>(0x80 >> k);
    return Bytes(1, static_cast<char>(r == 0x0D ? 0 : r));
}
}  // namespace

void printScreen() {
    auto& s = m();
    Bytes out;
    if (s.mode == 0) {
        for (int r = 1; r <= Rows; ++r) {
            Bytes t = rowText(r);
            // In a blank row the search returns npos, and npos + 1 wraps to 0, so the whole row is
            // erased and only the line end is sent.
            t.erase(t.find_last_not_of(' ') + 1);
            out += t + "\r\n";
        }
    } else {
        // The page turned by 90 degrees, one 8-pin bit-image line per byte column, right to left.
        out += "\x1b" "A\x08\r\n";
        for (int c = s.width / 8 - 1; c >= 0; --c) {
            Bytes data;
            size_t last = 0;
            for (int y = 0; y < s.height; ++y) {
                uint8_t b = 0;
                for (int k = 0; k < 8; ++k)
                    if (s.pixels[static_cast<size_t>(y) * s.width + c * 8 + k]) b |= static_cast<uint8_t>(0x80 >> k);
                data += reversedBits(b);
                // Remembers the length up to the last byte with a dot, so the resize cuts the
                // blank tail. A column without dots sends just its line end.
                if (b) last = data.size();
            }
            data.resize(last);
            if (!data.empty()) {
                // The explicit length is needed because the sequence ends in a zero byte. The
                // count follows low byte first: 348 bytes go out as 92, 1.
                out += Bytes("\x1b*\0", 3);
                out += static_cast<char>(data.size() % 256);
                out += static_cast<char>(data.size() / 256);
            }
            out += data + "\r\n";
        }
        out += "\x1b@\r\n";
    }
    // Goes past lprint on purpose of its line width: a CR LF inserted there would land inside the
    // bit-image data.
    detail::fe().printerWrite(out);
}

// --- DOS -----------------------------------------------------------------------------------
void runProgram(const Bytes& name) {
    // The extension is dropped and the rest lowered, so "KERBO_1.EXE" looks for kerbo_1. A second
    // dot is a bad name.
    Bytes base = name.substr(0, name.find('.'));
    if (name.find('.') != Bytes::npos && name.find('.', name.find('.') + 1) != Bytes::npos) raise(ErrBadFileName);
    if (base.empty() || base.size() > 8) raise(ErrBadFileName);
    // With only letters, digits and underscores allowed, the name cannot lead out of the program
    // folder.
    for (char c : base)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) raise(ErrBadFileName);
    std::string lower;
    for (char c : base) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string folder = detail::fe().programFolder();
    std::string path = folder.empty() ? lower : folder + "/" + lower;
    if (!folder.empty()) {
        struct stat st{};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
            raise(ErrFileNotFound);
    }
    detail::fe().startProgram(path, lower);
    raise(ErrFileNotFound);  // a front end that came back could not start it
}

Date today() { return detail::fe().today(); }

RecordFile openRecords(const Bytes& name, int recordLength) {
    // A zero byte would cut the path short at c_str(), and a slash would leave the two folders
    // searched.
    if (name.empty() || name.find('/') != Bytes::npos || name.find('\0') != Bytes::npos) raise(ErrBadFileName);
    // recordCount divides by this length, so it must not be 0.
    if (recordLength < 1) raise(ErrIllegalCall);
    // the working folder first, then the folder the programs stand in (the program disk)
    int h = -1;
    const std::string programs = detail::fe().programFolder();
    for (const std::string& folder : {detail::fe().dataFolder(), programs}) {
        std::string path = folder.empty() ? name : folder + "/" + name;
        h = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // a folder or device of that name is no record file: look on
        struct stat st{};
        if (h >= 0 && (::fstat(h, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(h);
            h = -1;
        }
        // Without a program folder the second round would only try the bare name in the current
        // directory, so the search ends here.
        if (h >= 0 || programs.empty()) break;
    }
    if (h < 0) raise(ErrFileNotFound);
    // The caller now owns the descriptor and gives it back through closeRecords. Copies of the
    // struct share it.
    return RecordFile{h, recordLength};
}

Bytes getRecord(RecordFile& f, long n) {
    if (f.handle < 0) raise(52);
    if (n < 1) raise(63);
    // Zeroed beforehand, so a short read leaves a zero tail. Record 3 of length 128 is read from
    // offset 256.
    Bytes rec(static_cast<size_t>(f.recordLength), '\0');
    ssize_t got = ::pread(f.handle, rec.data(), rec.size(), static_cast<off_t>(n - 1) * f.recordLength);
    if (got < 0) raise(57);
    return rec;
}

long recordCount(const RecordFile& f) {
    struct stat st{};
    if (f.handle < 0 || ::fstat(f.handle, &st) != 0) return 0;
    // A partial record at the end is not counted: 300 bytes at length 128 give 2.
    return static_cast<long>(st.st_size / f.recordLength);
}

void closeRecords(RecordFile& f) {
    if (f.handle >= 0) ::close(f.handle);
    // Makes a second close harmless and lets getRecord raise 52 on a closed file.
    f.handle = -1;
}

}  // namespace pc

#include <vector>

#include "shared.h"

namespace {

constexpr int PageRows = 348;
constexpr int RowBytes = 90;

uint8_t reversedBits(uint8_t b) {
    uint8_t r = 0;
    for (int k = 0; k < 8; ++k)
        if (b & (1 << k)) r = static_cast<uint8_t>(r | (0x80 >> k));
    return r;
}

void sendToPrinter(const Bytes& bytes) {
    LibraryStatement([&] { pc::lprint(bytes); });
}

Bytes hercPage() {
    Bytes page(pc::HercPageSize, '\0');
    for (int offset = 0; offset < pc::HercPageSize; ++offset)
        page[static_cast<size_t>(offset)] = static_cast<char>(pc::hercByte(offset));
    return page;
}

void dumpPage(const Bytes& page) {
    LibraryStatement([] { pc::lprintWidth(255); });
    sendToPrinter("\x1b" "A\x08\r\n");
    for (int c = RowBytes - 1; c >= 0; --c) {
        Bytes line(PageRows, '\0');
        size_t length = 0;
        for (int y = 0; y < PageRows; ++y) {
            const auto offset = static_cast<size_t>(DisplayColors.RowOffset[y]) + static_cast<size_t>(c);
            const auto b = offset < page.size() ? static_cast<uint8_t>(page[offset]) : uint8_t{0};
            if (b != 0) {
                line[static_cast<size_t>(y)] = static_cast<char>(reversedBits(b));
                length = static_cast<size_t>(y) + 1;
            }
        }
        PrintBitImageLine(line.substr(0, length));
    }
    sendToPrinter("\x1b@\r\n");
}

}  // namespace

namespace {

// The picture on the graphics screen, to be put back after the printer message of a device
// fault has switched to text mode.
struct ShownPicture {
    int mode = pc::currentMode();
    int width = pc::graphicsWidth(), height = pc::graphicsHeight();
    std::vector<bool> dots = std::vector<bool>(static_cast<size_t>(width) * static_cast<size_t>(height));
    ShownPicture() {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) dots[static_cast<size_t>(y) * width + x] = pc::pixel(x, y);
    }
    void putBack() const {
        if (pc::currentMode() == mode) return;
        pc::screenMode(mode);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (dots[static_cast<size_t>(y) * width + x]) pc::pset(static_cast<float>(x), static_cast<float>(y));
    }
};

}  // namespace

void PrintScreenPicture() {
    InstallLibraryHandler();
    const ShownPicture shown;
    if (DisplayColors.ColorFlag == 1) {
        // put the picture back before the service is asked again
        LibraryStatement([&] {
            shown.putBack();
            pc::printScreen();
        });
        return;
    }
    // The dump reads the page as it was before the first byte went to the printer, and the
    // caller gets its picture back for what it draws next.
    const Bytes page = hercPage();
    sendToPrinter("\x1bO\r\n");
    InitMonoRowTable();
    dumpPage(page);
    sendToPrinter("\x1b@\r\n");
    LibraryStatement([&] { shown.putBack(); });
}

void InitMonoRowTable() {
    for (int y = 0; y < PageRows; ++y)
        DisplayColors.RowOffset[y] = static_cast<float>(0x2000 * (y % 4) + RowBytes * (y / 4));
    DisplayColors.PageSegment[0] = 0xB000;
    DisplayColors.PageSegment[1] = 0xB800;
}

void DumpMonoPage() { dumpPage(hercPage()); }

void PrintBitImageLine(const Bytes& data) {
    const size_t n = data.size();
    if (n > 0) {
        Bytes head("\x1b*\0", 3);
        head += static_cast<char>(n % 256);
        head += static_cast<char>(n / 256);
        sendToPrinter(head);
    }
    Bytes out = data;
    for (char& b : out)
        if (b == '\r') b = '\0';  // a carriage return would end the graphics line early
    sendToPrinter(out + "\r\n");
}

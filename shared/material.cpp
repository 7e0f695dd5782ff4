#include <array>

#include "shared.h"

namespace {

constexpr int ListedRecords = 15;
constexpr int RecordLength = 24;
constexpr int ListCol = 60;

struct MaterialList {
    std::array<Bytes, ListedRecords + 1> name;  // by record index 1 to 15
    std::array<bool, ListedRecords + 1> present{};
};

// A short list reads records past its end as zero bytes: those are no materials.
bool isEmptyRecord(const Bytes& record) { return record.find_first_not_of('\0') == Bytes::npos; }

// The name as a name can hold it: in a damaged record a control code would reach the printer as
// a command (a bit image, a page eject) and a NUL as a byte of its own.
Bytes nameOf(const Bytes& record) {
    Bytes name = record.substr(2, 11);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return name;
}

void listMaterials(MaterialList& list) {
    pc::RecordFile file;
    bool opened = false;
    LibraryStatement([&] {
        try {
            file = pc::openRecords("Material.kal", RecordLength);
            opened = true;
        } catch (const pc::RunError& e) {
            // without the list the user can still keep the material or type one
            if (e.number != pc::ErrFileNotFound) throw;
        }
    });
    if (!opened) return;
    // closed on every way out, a read that fails included
    struct Closing {
        pc::RecordFile& file;
        ~Closing() { pc::closeRecords(file); }
    } closing{file};
    const long whole = pc::recordCount(file);
    for (int k = 1; k <= ListedRecords; ++k) {
        Bytes record;
        LibraryStatement([&] { record = pc::getRecord(file, k); });
        // a record cut off at the end of the file is no material
        if (k > whole || record.size() != RecordLength || isEmptyRecord(record)) continue;
        const Bytes name = nameOf(record);
        LibraryStatement([&] {
            pc::locate(k + 4, ListCol);
            pc::printLine(pc::usingText(" ##   \\            \\", {pc::numValue(record.substr(0, 2)), name}));
        });
        list.name[static_cast<size_t>(k)] = name;
        list.present[static_cast<size_t>(k)] = true;
    }
}

}  // namespace

void SelectMaterial(int16_t Row, int16_t Col, int16_t& Nav, Bytes& Material, Bytes& NrText) {
    LibraryStatement([] {
        pc::locate(4, ListCol);
        pc::printLine(pc::cp("Nr.:  Bezeichnung "));
    });
    MaterialList list;
    listMaterials(list);
    LibraryStatement([] { pc::printAt(20, ListCol, pc::cp(" 16   Text")); });

    int choice = 0;
    for (;;) {
        LibraryStatement([&] { pc::printAt(Row, Col, Bytes(12, ' ')); });
        Nav = NavStay;
        float value = 0;
        EditField(pc::cp("Nr."), 2, NrText, value, Row, Col, NumericField, Nav);
        LibraryStatement([&] { choice = pc::cint(value); });
        const bool listed = choice >= 1 && choice <= ListedRecords && list.present[static_cast<size_t>(choice)];
        if (choice == 0 || choice == 16 || listed) break;
        pc::beep();
    }

    if (choice == 0) return;
    if (choice == 16) {
        LibraryStatement([&] { pc::printAt(Row, Col, Bytes(12, ' ')); });
        Nav = NavStay;
        float unused = 0;
        EditField(Bytes(), 11, Material, unused, Row, Col, 0, Nav);
        return;
    }
    for (int r = 4; r <= 20; ++r) LibraryStatement([&] { pc::printAt(r, ListCol, Bytes(19, ' ')); });
    Material = list.name[static_cast<size_t>(choice)];
    LibraryStatement([&] {
        pc::locate(Row, Col);
        pc::printLine(Material);
    });
}

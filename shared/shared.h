// The shared routine library of every program but the display test: display set-up, start banner,
// field editor, key prompt, material choice, run-error display and picture printout.
#pragma once

#include <cstdint>
#include <functional>

#include "pc.h"

using pc::Bytes;

// The thirteen display values, in the order the set-up fills them.
struct DisplayProfile {
    float ScreenWidth = 0, ScreenHeight = 0, ScaleX = 0, ScaleY = 0, GraphicsMode = 0, CharHeight = 0, CharWidth = 0,
          BoxLeft = 0, BoxTop = 0, BoxWidth = 0, BoxHeight = 0, PixelAspect = 0;
    int16_t FormFeed = 0;
};

// The block the library shares with the program. Clearing all program data zeroes it.
struct SharedBlock {
    int16_t ForeColor = 0;
    int16_t ColorFlag = 0;
    float RowOffset[348] = {};
    float PageSegment[2] = {};
};
extern SharedBlock DisplayColors;

void ClearSharedBlock();  // part of clearing all program data

// --- display set-up and start banner
void InitDisplay(DisplayProfile& p);
void SetTextMode();  // 80 x 25 text with colour switch ColorFlag, colours ForeColor on ColorFlag
void ShowStartBanner();

// --- field editor and key prompt
constexpr int16_t NumericField = 333;
// The navigation code Nav of a field: the form sets NavStay before the field, EditField lowers it
// by one for Up, raises it by one for Down or Enter and sets NavEnd for End. The form goes back for
// NavUp, stays for NavStay, goes on for NavNext to 24 and ends for any other value.
constexpr int16_t NavUp = 1, NavStay = 2, NavNext = 3, NavEnd = 100;
void EditField(const Bytes& Prompt, int16_t Width, Bytes& Text, float& Value, int16_t Row, int16_t Col, int16_t Kind,
               int16_t& Nav);
void AskKey(float Col, float Row, const Bytes& Prompt, const Bytes& Allowed, Bytes& Key, float& Choice);

// --- material choice
void SelectMaterial(int16_t Row, int16_t Col, int16_t& Nav, Bytes& Material, Bytes& NrText);

// --- run-error display
void ShowRunError(int errorNumber);
// Runs one statement of a shared routine. Once the picture printout has installed the library's
// handler, a run-time error inside it is shown and the routine goes on; before, it goes to the
// calling program's handler.
void LibraryStatement(const std::function<void()>& statement);
void OnLibraryError(int errorNumber, const std::function<void()>& statement);
bool LibraryHandlerInstalled();
void InstallLibraryHandler();  // done by PrintScreenPicture
void RemoveLibraryHandler();   // the state of a freshly started program (for tests)

// --- picture printout
void PrintScreenPicture();
void InitMonoRowTable();
void DumpMonoPage();
void PrintBitImageLine(const Bytes& data);

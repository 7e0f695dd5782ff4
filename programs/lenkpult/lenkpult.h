// The program menu: the entry point of the package, which starts the chosen calculation program.
#pragma once

#include <array>
#include <cstdint>

#include "pc.h"
#include "shared.h"

namespace lenkpult {

struct Program {
    DisplayProfile Display;
    Bytes Title;
    Bytes ChoiceText;
    float ChoiceValue = 0;
    int16_t Nav = 0;
};

// The program files of choices 1 to 9; choice 10 ends the menu.
inline const std::array<const char*, 9> ProgramFiles = {"kerbo_1", "kerbo_2", "kerbo_3", "kerbo_4", "kerbo_5",
                                                        "spitzo",  "bogan",   "fugal_1", "fugal_2"};
constexpr int16_t EndChoice = 10;

void StartMenu(Program& p);
void DrawMenuFrame(Program& p);
void ShowMenuTexts();
int16_t ReadChoice(Program& p);
void OnRunError(int errorNumber);
void MainMenu(Program& p);

}  // namespace lenkpult

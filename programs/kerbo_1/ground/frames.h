// The two text-screen frames of every calculation program.
#pragma once

#include "pc.h"

void DrawHalfBlockFrame();
void ShowTitleBox(const pc::Bytes& Title);

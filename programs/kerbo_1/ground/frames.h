// The two text-screen frames of every calculation program.
#pragma once

#include "pc.h"

namespace ground {

void DrawHalfBlockFrame();
void ShowTitleBox(const pc::Bytes& Title);

}  // namespace ground

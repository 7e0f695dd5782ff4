// The pictures of the two halves, on the screen and for the printer.
#include "spitzo/spitzo.h"

namespace spitzo {

namespace {

const kerbo_2::HalfPictureStyle TransitionHalves = {
    {"Uebergangsabwicklung 1. Haelfte", "Uebergangsabwicklung 2. Haelfte"},
    {"  Uebergangsabwicklung 1. Haelfte", "  Uebergangsabwicklung 2. Haelfte"},
    -10,
    4,
    -10,
    12,
};

}  // namespace

int16_t HalvesToPrint(const Program& p) { return EqualHalves(p) ? 1 : 2; }

void ShowDevelopments(const Program& p) { kerbo_2::ShowDevelopments(p.Display, p.Halves, TransitionHalves); }

void DrawHalfForPrinter(Program& p, int16_t Half) {
    kerbo_2::DrawHalfForPrinter(p.Display, p.Halves, p.Print, EqualHalves(p), Half, TransitionHalves);
}

void PrintPictures(Program& p) {
    kerbo_2::PrintPictures(p.Display, p.Halves, p.Print, EqualHalves(p), HalvesToPrint(p), TransitionHalves);
}

}  // namespace spitzo

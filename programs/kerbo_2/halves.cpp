/*
 * Packs the outer and inner chain of one half into a single closed outline and unpacks it with the
 * same index mapping, so both loops must change together. HalfScales finds one pair of scales that
 * fits both halves, and ToScreen applies such a pair and then adds the drawing area's corner.
 * Results leave through the reference parameters.
 */
#include "kerbo_2/halves.h"

namespace kerbo_2 {

void JoinHalfOutline(const HalfTable& OuterX, const HalfTable& OuterY, const HalfTable& InnerX, const HalfTable& InnerY,
                     int16_t h, int16_t M, PlanePoints& Outline) {
    for (int i = 0; i <= M; ++i) {
        Outline.x(i) = OuterX(h, i);
        Outline.y(i) = OuterY(h, i);
        // With M = 2 the outline holds outer 0, 1, 2, then inner 2, 1, 0, then outer 0 again, so
        // it needs indices up to 6.
        Outline.x(M + 1 + i) = InnerX(h, M - i);
        Outline.y(M + 1 + i) = InnerY(h, M - i);
    }
    Outline.x(2 * M + 2) = Outline.x(0);
    Outline.y(2 * M + 2) = Outline.y(0);
}

void SplitHalfOutline(const PlanePoints& Outline, int16_t h, int16_t M, HalfTable& OuterX, HalfTable& OuterY,
                      HalfTable& InnerX, HalfTable& InnerY) {
    // The closing point 2M + 2 only repeats point 0 and is not read back.
    for (int i = 0; i <= M; ++i) {
        OuterX(h, i) = Outline.x(i);
        OuterY(h, i) = Outline.y(i);
        InnerX(h, M - i) = Outline.x(M + 1 + i);
        InnerY(h, M - i) = Outline.y(M + 1 + i);
    }
}

void HalfScales(const DisplayProfile& Display, float W1, float H1, float W2, float H2, float& SX, float& SY) {
    float W = W1, H = H1;
    if (W1 < W2) W = W2;
    if (H1 < H2) H = H2;
    SX = pc::fdiv(Display.BoxWidth, W);
    SY = pc::fdiv(Display.BoxHeight, H);
    // Either scale is only ever lowered, so both sizes still fit: SX 6, SY 3, aspect 1.5 give SX
    // 4.5; SX 4, SY 3, aspect 2 give SY 2.
    if (SY * Display.PixelAspect <= SX) SX = SY * Display.PixelAspect;
    if (SY * Display.PixelAspect > SX) SY = pc::fdiv(SX, Display.PixelAspect);
}

void ToScreen(const PlanePoints& Outline, int16_t N, float SX, float SY, const DisplayProfile& Display,
              PlanePoints& Screen) {
    for (int i = 0; i <= N; ++i) {
        Screen.x(i) = Outline.x(i) * SX + Display.BoxLeft;
        Screen.y(i) = Outline.y(i) * SY + Display.BoxTop;
    }
}

}  // namespace kerbo_2

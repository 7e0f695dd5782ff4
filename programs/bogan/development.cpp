/*
 * Works out the flat cutting curve of the segment on the mean diameter, for a quarter of the
 * circumference. ALPHA comes in as degrees and stays in radians, so it must be entered anew before
 * another call.
 */
#include <cmath>

#include "bogan/bogan.h"

namespace bogan {

void ComputeDevelopment(float& D, float& ALPHA, float& R, int16_t& T, const Bytes& Thickness, float& H, float& K,
                        float& U, float& TL, Table& Y, Table& X) {
    constexpr float Pi = 3.1415926f;
    ALPHA = ALPHA * Pi / 180;
    float s = pc::numValue(Thickness);
    D = D - s;  // mean diameter
    U = pc::checked(D * Pi);
    TL = pc::fdiv(U, T);
    float q = pc::fdiv(T, 4);
    float tanAlpha = pc::ftan(ALPHA);
    H = pc::checked(tanAlpha * D / 2);
    // a quarter of the circumference: the cut curve of a mitre is symmetric
    float step = pc::fdiv(Pi, 2 * q);
    // T 24 gives q 6: Y falls from H to about 0, X[6] is U / 4.
    for (int i = 0; i <= q; ++i) {
        if (i >= TableSize) pc::raise(pc::ErrSubscript);
        Y[i] = pc::checked(tanAlpha * std::cos(step * static_cast<float>(i)) * D / 2);
        X[i] = pc::checked(TL * static_cast<float>(i));
    }
    K = pc::checked(tanAlpha * R);
    D = D + s;
}

}  // namespace bogan

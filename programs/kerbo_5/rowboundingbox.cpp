#include "kerbo_5/rowboundingbox.h"

#include "kerbo_2/sheet.h"

namespace kerbo_5 {

// The rows are the points of the plane table, so the sheet's own extent routine measures them.
void RowBoundingBox(const PointRows& P, int16_t N, float& MinX, float& MaxX, float& MinY, float& MaxY) {
    kerbo_2::BoundingBox(P, N, MinX, MaxX, MinY, MaxY);
}

}  // namespace kerbo_5

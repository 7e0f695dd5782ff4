// The point tables of the developments, in the layouts the vector and polygon routines take.
// Every table is indexed 0..Last; "last" is always the index of the last entry, not a count.
// An index outside the table is run-time error 9, as a subscript out of range was.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime.h"

namespace kerbo_2 {

namespace detail {
inline size_t slot(int i, int last) {
    if (i < 0 || i > last) pc::raise(pc::ErrSubscript);
    return static_cast<size_t>(i);
}
}  // namespace detail

// A real table 0..Last.
struct RealTable {
    std::vector<float> v;
    int16_t Last = -1;

    RealTable() = default;
    explicit RealTable(int last) : v(static_cast<size_t>(last + 1)), Last(static_cast<int16_t>(last)) {}
    float& operator()(int i) { return v[detail::slot(i, Last)]; }
    float operator()(int i) const { return v[detail::slot(i, Last)]; }
};

// Plane points 0..Last: x in row 1, y in row 2 (row 0 unused). A closed outline repeats its
// first point as its last.
struct PlanePoints {
    std::vector<float> xs, ys;
    int16_t Last = -1;

    PlanePoints() = default;
    explicit PlanePoints(int last)
        : xs(static_cast<size_t>(last + 1)), ys(static_cast<size_t>(last + 1)), Last(static_cast<int16_t>(last)) {}
    float& x(int k) { return xs[detail::slot(k, Last)]; }
    float& y(int k) { return ys[detail::slot(k, Last)]; }
    float x(int k) const { return xs[detail::slot(k, Last)]; }
    float y(int k) const { return ys[detail::slot(k, Last)]; }
};

// The two halves of a curve, one coordinate: row h (1 or 2) is half h, column j its point j.
struct HalfTable {
    std::vector<float> v;
    int16_t Last = -1;

    HalfTable() = default;
    explicit HalfTable(int last) : v(3 * static_cast<size_t>(last + 1)), Last(static_cast<int16_t>(last)) {}
    float& operator()(int h, int j) { return v[detail::slot(h, 2) * (Last + 1) + detail::slot(j, Last)]; }
    float operator()(int h, int j) const { return v[detail::slot(h, 2) * (Last + 1) + detail::slot(j, Last)]; }
};

// Space points 0..Last: x, y, z of point k (columns 1 to 3 of row k).
struct SpacePoints {
    std::vector<float> xs, ys, zs;
    int16_t Last = -1;

    SpacePoints() = default;
    explicit SpacePoints(int last)
        : xs(static_cast<size_t>(last + 1)),
          ys(static_cast<size_t>(last + 1)),
          zs(static_cast<size_t>(last + 1)),
          Last(static_cast<int16_t>(last)) {}
    float& x(int k) { return xs[detail::slot(k, Last)]; }
    float& y(int k) { return ys[detail::slot(k, Last)]; }
    float& z(int k) { return zs[detail::slot(k, Last)]; }
    float x(int k) const { return xs[detail::slot(k, Last)]; }
    float y(int k) const { return ys[detail::slot(k, Last)]; }
    float z(int k) const { return zs[detail::slot(k, Last)]; }
};

}  // namespace kerbo_2

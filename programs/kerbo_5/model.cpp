#include <cmath>

#include "kerbo_2/vector.h"
#include "kerbo_5/kerbo_5.h"

namespace kerbo_5 {

namespace {

// A geometry the transition cannot be built on: its faces would fold over or lean past the pipe.
[[noreturn]] void NotBuildable() { pc::raise(pc::ErrIllegalCall); }

float Distance(const SpacePoints& a, int i, const SpacePoints& b, int j) {
    return kerbo_2::Distance(a.x(i), a.y(i), a.z(i), b.x(j), b.y(j), b.z(j));
}

void SetPoint(SpacePoints& p, int k, float x, float y, float z) {
    p.x(k) = pc::checked(x);
    p.y(k) = pc::checked(y);
    p.z(k) = pc::checked(z);
}

// The inward lean of a short face from the branch axis. A face whose foot lies beyond the normal
// to the axis through the socket centre would lean back over its own foot.
float ShortFaceLean(float inward, float along) {
    if (!(along > 0)) NotBuildable();
    return std::atan2(inward, along);
}

// Height above the foot level where the leaning face of the raised side, z = u x - B/2, meets the
// pipe circle (centre at height -F, across at -VS): the upper root of the quadratic. Its constant
// term is -2 B |VS| exactly, because the lower side sits on the circle.
float RaisedSideHeight(float F, float u, float B, float av) {
    const double p = double(F) + double(u) * (double(av) - double(B) / 2);
    const double a = 1 + double(u) * u;
    const double c0 = -2.0 * B * av;
    const double root = std::sqrt(p * p - a * c0);
    // the form without cancellation for each sign of p
    return static_cast<float>(p > 0 ? pc::ddiv(-c0, p + root) : pc::ddiv(root - p, a));
}

}  // namespace

void BuildModel(Program& p) {
    Model& m = p.M;
    const float PI = p.PI;
    const int T = static_cast<int>(p.T);
    const float B2 = p.B / 2, av = std::fabs(p.VS);
    const float ca = std::cos(p.ALPHA), sa = std::sin(p.ALPHA);

    // heights and leans
    m.FootDepth = pc::fsqrt(p.R1 * p.R1 - (B2 + av) * (B2 + av));
    m.AxisRest = p.LS - pc::fdiv(m.FootDepth, ca);
    if (!(m.AxisRest > 0)) NotBuildable();
    const float u = pc::fdiv((p.B - p.D2) / 2, ca * m.AxisRest);
    m.SideTaper = std::atan(u);
    m.LeanHO = ShortFaceLean(ca * p.HO - p.R2, m.AxisRest + sa * p.HO);
    m.LeanHU = ShortFaceLean(ca * p.HU - p.R2, m.AxisRest - sa * p.HU);
    // The lower side stands on the pipe at the foot level. A face there leaning inward more
    // steeply than the pipe's tangent would meet the pipe higher up, above its own foot.
    if (u * (B2 + av) > m.FootDepth) NotBuildable();

    // the raised side, where its face meets the pipe
    m.SideRise = RaisedSideHeight(m.FootDepth, u, p.B, av);
    m.RaisedLateral = av - B2 + u * m.SideRise;
    const float across = p.B - u * m.SideRise;  // the foot's width across, side to side
    if (!(across > 0)) NotBuildable();
    m.MidRise = m.SideRise * B2 / across;

    // The short faces lean along the pipe; going up from the foot they must still go up.
    const float upperTilt = p.ALPHA + m.LeanHO, lowerTilt = p.ALPHA - m.LeanHU;
    if (!(std::cos(upperTilt) > 0) || !(std::cos(lowerTilt) > 0)) NotBuildable();
    const float tanO = std::tan(upperTilt), tanU = std::tan(lowerTilt);
    auto tO = [&](float v) { return v * tanO; };
    auto tU = [&](float v) { return v * tanU; };

    SpacePoints& f = m.FootPoints;
    const float raisedZ = u * m.SideRise - B2;  // z of the raised side for VS >= 0
    if (p.VS >= 0) {
        SetPoint(f, 0, 0, 0, B2);
        SetPoint(f, 1, 0, p.HO, B2);
        SetPoint(f, 3, m.SideRise, p.HO - tO(m.SideRise), raisedZ);
        SetPoint(f, 4, m.SideRise, 0, raisedZ);
        SetPoint(f, 5, m.SideRise, -p.HU - tU(m.SideRise), raisedZ);
        SetPoint(f, 7, 0, -p.HU, B2);
    } else {
        SetPoint(f, 0, m.SideRise, 0, -raisedZ);
        SetPoint(f, 1, m.SideRise, p.HO - tO(m.SideRise), -raisedZ);
        SetPoint(f, 3, 0, p.HO, -B2);
        SetPoint(f, 4, 0, 0, -B2);
        SetPoint(f, 5, 0, -p.HU, -B2);
        SetPoint(f, 7, m.SideRise, -p.HU - tU(m.SideRise), -raisedZ);
    }
    SetPoint(f, 2, m.MidRise, p.HO - tO(m.MidRise), 0);
    SetPoint(f, 6, m.MidRise, -p.HU - tU(m.MidRise), 0);
    // A corner beyond the seam plane would fold the half over itself.
    if (!(f.y(1) > 0 && f.y(3) > 0 && f.y(5) < 0 && f.y(7) < 0)) NotBuildable();

    // sides of the foot, all measured in the model
    m.ShortUpper = Distance(f, 1, f, 2) + Distance(f, 3, f, 2);
    m.ShortLower = Distance(f, 7, f, 6) + Distance(f, 6, f, 5);
    m.LongPlus = f.y(1) - f.y(7);
    m.LongMinus = f.y(3) - f.y(5);

    // the socket circle
    const float delta = (PI / static_cast<float>(T)) * 2;
    const float cx = ca * m.AxisRest, cy = -m.AxisRest * sa;
    m.CirclePoints = SpacePoints(T);
    for (int i = 0; i <= T; ++i) {
        const float si = std::sin(static_cast<float>(i) * delta), co = std::cos(static_cast<float>(i) * delta);
        SetPoint(m.CirclePoints, i, si * sa * p.R2 + cx, si * ca * p.R2 + cy, co * p.R2);
    }

    // the fans: fan k from corner 2k - 1 over the quarter k of the socket circle
    const int q = T / 4;
    for (int k = 1; k <= 4; ++k) {
        m.FanFirst[k] = static_cast<int16_t>((k - 1) * (q + 1));
        m.FanLast[k] = static_cast<int16_t>(m.FanFirst[k] + q);
    }
    m.RayLength = RealTable(T + 3);
    for (int k = 1; k <= 4; ++k)
        for (int r = m.FanFirst[k]; r <= m.FanLast[k]; ++r)
            m.RayLength(r) = Distance(f, 2 * k - 1, m.CirclePoints, r - (k - 1));

    for (int k = 1; k <= 4; ++k) m.SeamLength[k] = Distance(m.CirclePoints, (k - 1) * q, f, 2 * (k - 1));
    m.SeamLength[5] = m.SeamLength[1];
    m.Chord = std::sin(delta / 2) * p.D2;

    // the side faces at the corners
    const RealTable& L = m.RayLength;
    // in double precision: long rays over a short chord make thin triangles
    auto angle = [&](float a, float b, float c) {
        double g = 0;
        kerbo_2::TriangleAngle(double(a), double(b), double(c), g, double(PI));
        return static_cast<float>(g);
    };
    m.FirstRayAngle[1] = angle(m.LongPlus, L(0), L(T + 3));
    m.LastRayAngle[1] = angle(m.ShortUpper, L(q), L(q + 1));
    m.FirstRayAngle[2] = angle(m.ShortUpper, L(q + 1), L(q));
    m.LastRayAngle[2] = angle(m.LongMinus, L(2 * q + 1), L(2 * q + 2));
    m.FirstRayAngle[3] = angle(m.LongMinus, L(2 * q + 2), L(2 * q + 1));
    m.LastRayAngle[3] = angle(m.ShortLower, L(3 * q + 2), L(3 * q + 3));
    m.FirstRayAngle[4] = angle(m.ShortLower, L(3 * q + 3), L(3 * q + 2));
    m.LastRayAngle[4] = angle(m.LongPlus, L(T + 3), L(0));

    // the angles between neighbouring rays of each fan
    m.FanAngle = RealTable(T + 3);
    for (int k = 1; k <= 4; ++k) {
        m.FanSum[k] = 0;
        for (int r = m.FanFirst[k] + 1; r <= m.FanLast[k]; ++r) {
            const int j = r - (k - 1);
            m.FanAngle(j) = angle(L(r - 1), L(r), m.Chord);
            m.FanSum[k] += m.FanAngle(j);
        }
    }

    m.EdgeLength[1] = {f.y(1), m.ShortUpper, f.y(3)};
    m.EdgeLength[2] = {-f.y(5), m.ShortLower, -f.y(7)};
    for (int k = 1; k <= 4; ++k) m.FirstRayLength[k] = L(m.FanFirst[k]);
}

}  // namespace kerbo_5

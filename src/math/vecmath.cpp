// Unit vectors to longitude and latitude, the Euler rotation column, and small vector helpers.
#include "vecmath.h"

#include <cmath>
#include <string>

#include "anglerad.h"
#include "boxes.h"
#include "fields.h"
#include "iocom.h"
#include "units.h"

namespace {

// The warning box of a vector that is not of unit length: loop count n, index i, the vector
// (x, y, z) as given and its length r.
void not_unitary(int n, int i, float x, float y, float z, float r) {
    static const idtriple kId{"cc2lln     ", " 3.3", "22-04-2009"};
    warninghead(kId);
    const int out = iocom.iuout;
    uwrite(out, " Expecting unitary V = (Vx,Vy,Vz)");
    uwrite(out, " Loop final   index = " + fi(n, 6));
    uwrite(out, " Loop current index = " + fi(i, 6));
    uwrite(out, " Vx = " + ff(x, 8, 4) + " Vy = " + ff(y, 8, 4) + " Vz = " + ff(z, 8, 4));
    uwrite(out, " ||V|| = " + ff(r, 8, 4));
    uwrite(out, " V is not unitary");
    uwrite(out, " ==> Normalizing it to 1");
    warningtail00();
}

// Points handled per block: the quotients of a block, and its vectors when some are normalised,
// wait in local arrays.
constexpr int kBlock = 256;

// Longitude of the direction (x, y) from a = atan(y / x): the quadrant of (x, y) decides.
float longitude(float x, float y, float a, float pi, float halfpi) {
    if (!(x <= 0.0f)) return a;  // x > 0 (a NaN gives a NaN)
    if (x < 0.0f) return y >= 0.0f ? a + pi : a - pi;
    return y > 0.0f ? halfpi : y < 0.0f ? -halfpi : 0.0f;  // x = 0
}

float squared_length(float x, float y, float z) { return z * z + (y * y + x * x); }

// Off unit length by enough to be normalised (a NaN is not).
bool off_unit(float x, float y, float z) {
    return std::fabs(squared_length(x, y, z) - 1.0f) > 0.00005f;
}

}  // namespace

// Points are taken in blocks: first the unit-length check and the quotients y / x of a whole
// block, which the compiler may do several points at a time, then the library calls. Point j
// is read before lon[j] and lat[j] are written, so that lon and lat may be the storage of any
// of the inputs.
void cc2lln(float* lon, float* lat, const float* vx, const float* vy, const float* vz,
            const int& n) {
    const int count = n;
    // Read once: the stores through lon and lat could otherwise change them, as far as the
    // compiler knows.
    const float pi = anglerad(5), halfpi = anglerad(3);
    float ux[kBlock], uy[kBlock], uz[kBlock], q[kBlock];
    for (int i0 = 0; i0 < count; i0 += kBlock) {
        const int m = count - i0 < kBlock ? count - i0 : kBlock;
        const float* x = vx + i0;
        const float* y = vy + i0;
        const float* z = vz + i0;
        // The quotients are also made where x = 0, whose longitude does not use them.
        int off = 0;
        for (int j = 0; j < m; ++j) {
            off |= int(off_unit(x[j], y[j], z[j]));
            q[j] = y[j] / x[j];
        }
        // Rarely taken: the block is copied with its off-unit vectors normalised, in order, and
        // their quotients made again.
        if (off) {
            for (int j = 0; j < m; ++j) {
                float xj = x[j], yj = y[j], zj = z[j];
                if (off_unit(xj, yj, zj)) {
                    const float r = std::sqrt(squared_length(xj, yj, zj));
                    if (std::fabs(r - 1.0f) > 0.0001f)
                        not_unitary(count, i0 + j + 1, xj, yj, zj, r);
                    xj = xj / r;
                    yj = yj / r;
                    zj = zj / r;
                }
                ux[j] = xj;
                uy[j] = yj;
                uz[j] = zj;
                q[j] = yj / xj;
            }
            x = ux;
            y = uy;
            z = uz;
        }
        float* lo = lon + i0;
        float* la = lat + i0;
        for (int j = 0; j < m; ++j) {
            const float a = std::atan(q[j]);
            const float b = std::asin(z[j]);
            lo[j] = longitude(x[j], y[j], a, pi, halfpi);
            la[j] = b;
        }
    }
}

void euler2(float* v, const float* ang) {
    const float c1 = std::cos(ang[0]), s1 = std::sin(ang[0]);
    const float c2 = std::cos(ang[1]), s2 = std::sin(ang[1]);
    const float c3 = std::cos(ang[2]), s3 = std::sin(ang[2]);
    v[0] = c3 * c1 - (c2 * s1) * s3;
    v[1] = (c2 * c1) * s3 + c3 * s1;
    v[2] = s3 * s2;
}

void mat3x1(float* v, const float& a, const float& b, const float& c) {
    v[0] = a;
    v[1] = b;
    v[2] = c;
}

void vsum(float* a, const float* b, const float* c, const int& n) {
    for (int i = 0; i < n; ++i) a[i] = b[i] + c[i];
}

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

}  // namespace

void cc2lln(float* lon, float* lat, const float* vx, const float* vy, const float* vz,
            const int& n) {
    const int count = n;
    // Read once: the stores through lon and lat could otherwise change them, as far as the
    // compiler knows.
    const float pi = anglerad(5), halfpi = anglerad(3);
    for (int i = 0; i < count; ++i) {
        float x = vx[i], y = vy[i], z = vz[i];
        const float s = z * z + (y * y + x * x);
        if (std::fabs(s - 1.0f) > 0.00005f) {
            const float r = std::sqrt(s);
            if (std::fabs(r - 1.0f) > 0.0001f) not_unitary(count, i + 1, x, y, z, r);
            x = x / r;
            y = y / r;
            z = z / r;
        }
        float l;
        if (!(x <= 0.0f)) {
            l = std::atan(y / x);  // x > 0 (a NaN gives a NaN)
        } else if (x < 0.0f) {
            l = y >= 0.0f ? std::atan(y / x) + pi : std::atan(y / x) - pi;
        } else {
            l = y > 0.0f ? halfpi : y < 0.0f ? -halfpi : 0.0f;  // x = 0
        }
        lon[i] = l;
        lat[i] = std::asin(z);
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

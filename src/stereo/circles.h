// Great circles, small circles, the axis frame and plain circle and arrow figures in user units.
#pragma once

#include "runpoint.h"

struct dspgcbk_t {
    int ngcpts;  // points per half great circle (40 after start-up); sdspgc, dspgcfadn
};
inline dspgcbk_t dspgcbk{};

// Frame of the current small-circle axis, element (i, j) = row i of column j at a[j-1][i-1].
struct axf_t {
    float a[3][3];  // columns e1, e2, e3 (unit vectors; scaled by dspscafaph); axfram
    float& at(int i, int j) { return a[j - 1][i - 1]; }
};
inline axf_t axf{};

struct cc2dbuff_t {
    float xp[mp];  // user-unit x or azimuth (radians); scratch
    float yp[mp];  // user-unit y or plunge (radians); scratch
};
inline cc2dbuff_t cc2dbuff{};

struct cc3dbuff_t {
    float xe[mp];  // direction x, then longitude, then projected x; scratch
    float ye[mp];  // direction y, then latitude, then projected y; scratch
    float ze[mp];  // direction z (down); scratch
};
inline cc3dbuff_t cc3dbuff{};

// cos t and sin t of the np running points t = t0 + dt * (i - 1), i = 1..np, at cos_t[i - 1]
// and sin_t[i - 1]; the running point is left at the last of them. The values stay until the
// next call and are kept from call to call, so that circles of the same points cost no
// trigonometry.
struct circle_points {
    const float* cos_t;
    const float* sin_t;
};
circle_points unit_circle_points(int np, float t0, float dt);

// Settings of the points per half great circle: np in and out, inter the settings mode.
void sdspgc(int& np, const int& inter);

// Writes into axf the frame of the axis of azimuth a and plunge b (radians).
void axfram(const float& a, const float& b);

// Draws n lower-hemisphere half great circles, circle k striking az[k] and dipping dip[k] (radians).
void dspgcfadn(const float* az, const float* dip, const int& n);

// Draws the arc from t1 to t2 (radians) of the small circle of half angle h about the axis
// (azimuth az, plunge pl; radians).
void dspscafaph(const float& az, const float& pl, const float& h, const float& t1, const float& t2);

// Full circle of centre (xc, yc) and radius r (user units) with about n points.
void uscircle(const float& xc, const float& yc, const float& r, const int& n);

// Arc of that circle from a1 to a2 (radians, counter-clockwise from +x) with n points per turn.
void usacircle(const float& xc, const float& yc, const float& r, const float& a1, const float& a2,
               const int& n);

// n arrows in user units, arrow i from (x1[i], y1[i]) to (x2[i], y2[i]), with an open triangular head.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, const int& n);

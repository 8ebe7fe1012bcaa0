// Coordinate transforms: user-to-centimetre scaling, its user-to-device and centimetre-to-user
// derivatives, and the conversions of points and lengths.
#include "transform.h"

#include "iocom.h"
#include "mat2.h"
#include "plotrec.h"
#include "subplot.h"
#include "vecmath.h"

namespace {

// The current subplot when it lies in 1..35, else 0 (no subplot selected yet).
int current_subplot() {
    int k = plt1blk.isub;
    return (k >= 1 && k <= kNsub) ? k : 0;
}

// Applies offset + matrix (first index fastest) to n points; the outputs may be the inputs.
void affine(float* xo, float* yo, const float* xi, const float* yi, int n, const float* off,
            const float* m) {
    // Read once: the stores could otherwise change them, as far as the compiler knows.
    const float o0 = off[0], o1 = off[1];
    const float m0 = m[0], m1 = m[1], m2 = m[2], m3 = m[3];
    for (int i = 0; i < n; ++i) {
        const float x = (o0 + m0 * xi[i]) + m2 * yi[i];
        const float y = (o1 + m1 * xi[i]) + m3 * yi[i];
        xo[i] = x;
        yo[i] = y;
    }
}

const float kZero4[4] = {0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy,
             const int& inter) {
    const int mode = inter;
    int first = current_subplot(), last = first;
    if (mode == 6 || mode == 7) {
        first = 1;
        last = kNsub;
    }
    if (first == 0) return;  // no subplot selected: nothing to set
    for (int k = first; k <= last; ++k) {
        if (mode == 2 || mode == 3) {
            xcm0 = plt1blk.us0tocm1(1, k);
            ycm0 = plt1blk.us0tocm1(2, k);
            xx = plt1blk.ustocm1(1, 1, k);
            xy = plt1blk.ustocm1(1, 2, k);
            yx = plt1blk.ustocm1(2, 1, k);
            yy = plt1blk.ustocm1(2, 2, k);
        } else if (mode >= 4 && mode <= 7) {
            xcm0 = 10.0f;
            ycm0 = 10.0f;
            xx = 1.0f;
            xy = 0.0f;
            yx = 0.0f;
            yy = 1.0f;
        }
        if (mode % 2 == 0) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
        plt1blk.us0tocm1(1, k) = xcm0;
        plt1blk.us0tocm1(2, k) = ycm0;
        plt1blk.ustocm1(1, 1, k) = xx;
        plt1blk.ustocm1(1, 2, k) = xy;
        plt1blk.ustocm1(2, 1, k) = yx;
        plt1blk.ustocm1(2, 2, k) = yy;
        if (iocom.lplotopen) {
            sus2de();
            scm2us();
        }
    }
}

void sus2de() {
    const int k = current_subplot();
    if (k == 0) return;
    float m[4], v[2];
    const float* cm = &plt1blk.cmtode[0][0];
    for (int i = 0; i < 4; ++i) m[i] = (&plt1blk.ustocm[k - 1][0][0])[i];
    v[0] = plt1blk.us0tocm1(1, k);
    v[1] = plt1blk.us0tocm1(2, k);
    m22x21(v, cm, v);
    vsum(v, v, plt1blk.cm0tode[k - 1], 2);
    m22x22(m, cm, m);
    plt1blk.us0tode1(1, k) = v[0];
    plt1blk.us0tode1(2, k) = v[1];
    for (int i = 0; i < 4; ++i) (&plt1blk.ustode[k - 1][0][0])[i] = m[i];
}

void scm2us() {
    const int k = current_subplot();
    if (k == 0) return;
    float cu[4], c0[2];
    for (int i = 0; i < 4; ++i) cu[i] = (&plt1blk.ustocm[k - 1][0][0])[i];
    c0[0] = plt1blk.us0tocm1(1, k);
    c0[1] = plt1blk.us0tocm1(2, k);
    minv2d(cu, cu);
    m22x21(c0, cu, c0);
    plt1blk.cm0tous1(1, k) = -c0[0];
    plt1blk.cm0tous1(2, k) = -c0[1];
    for (int i = 0; i < 4; ++i) (&plt1blk.cmtous[k - 1][0][0])[i] = cu[i];
}

void us2de(float* xde, float* yde, const float* xu, const float* yu, const int& n) {
    const int k = current_subplot();
    if (n <= 0) return;
    // Without a selected subplot every point goes to the device origin, as an unset transform.
    if (k == 0) {
        affine(xde, yde, xu, yu, n, kZero4, kZero4);
        return;
    }
    affine(xde, yde, xu, yu, n, plt1blk.us0tode[k - 1], &plt1blk.ustode[k - 1][0][0]);
}

void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, const int& n) {
    const int k = current_subplot();
    if (n <= 0) return;
    affine(xde, yde, xcm, ycm, n, k == 0 ? kZero4 : plt1blk.cm0tode[k - 1], &plt1blk.cmtode[0][0]);
}

void lengthcm2de(float& lde, const float& lcm) { lde = plt1blk.cmtodelen * lcm; }

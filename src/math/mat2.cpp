// Two-by-two matrices: products and inversion with the singular-matrix box.
#include "mat2.h"

#include "boxes.h"
#include "fields.h"
#include "iocom.h"
#include "stopdialog.h"
#include "units.h"

namespace {

// Element (i,j) of a matrix stored first index fastest; i, j = 1, 2.
inline float at(const float* m, int i, int j) { return m[(j - 1) * 2 + (i - 1)]; }
inline float& at(float* m, int i, int j) { return m[(j - 1) * 2 + (i - 1)]; }

}  // namespace

void m22x21(float* a, const float* B, const float* c) {
    // Both sums are finished in t before a is touched: if a shares storage with c, storing a[0]
    // early would change c[0] before row 2 reads it.
    float t[2];
    for (int i = 1; i <= 2; ++i) {
        t[i - 1] = 0.0f;
        t[i - 1] = at(B, i, 1) * c[0] + t[i - 1];
        t[i - 1] = at(B, i, 2) * c[1] + t[i - 1];
    }
    a[0] = t[0];
    a[1] = t[1];
}

void m22x22(float* A, const float* B, const float* C) {
    // A full copy is needed because each element of B and C is read twice, the last time after
    // other results exist.
    float T[4];
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            at(T, i, j) = 0.0f;
            for (int k = 1; k <= 2; ++k) at(T, i, j) = at(B, i, k) * at(C, k, j) + at(T, i, j);
        }
    for (int e = 0; e < 4; ++e) A[e] = T[e];
}

void minv2d(float* A, const float* B) {
    static const idtriple kId{"minv2d     ", " 1.2", "05-12-2005"};
    const float p = at(B, 2, 2) * at(B, 1, 1);
    const float q = at(B, 1, 2) * at(B, 2, 1);
    const float det = p - q;
    // An exact test: rows (1,2) and (2,4) give 4 - 4 = 0, while a nearly singular matrix passes
    // and is divided by its small determinant.
    if (det == 0.0f) {
        errorhead(kId);
        const int out = iocom.iuout;
        uwrite(out, " det(B) = " + fg(det, 15, 3));
        uwrite(out, " b(1,1) = " + fg(at(B, 1, 1), 15, 3) + " b(1,2) = " + fg(at(B, 1, 2), 15, 3));
        uwrite(out, " b(2,1) = " + fg(at(B, 2, 1), 15, 3) + " b(2,2) = " + fg(at(B, 2, 2), 15, 3));
        uwrite(out, " => Cannot Invert B");
        const int gravity = 1;
        errorstop(gravity);
    }
    // Diagonal swapped, off-diagonal negated, kept apart since A may be B. Rows (4,2) and (1,1)
    // have det 2 and invert to (0.5,-1) and (-0.5,2).
    float T[4];
    at(T, 1, 1) = at(B, 2, 2);
    at(T, 2, 1) = -at(B, 2, 1);
    at(T, 1, 2) = -at(B, 1, 2);
    at(T, 2, 2) = at(B, 1, 1);
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 2; ++i) at(A, i, j) = at(T, i, j) / det;
}

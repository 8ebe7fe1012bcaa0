// Two-by-two matrices of floats: matrix times vector, matrix times matrix, inversion.
// A matrix is 4 floats, first index fastest: (1,1), (2,1), (1,2), (2,2). Outputs may share
// storage with inputs.
#pragma once

// a = B c (a, c: 2 floats).
void m22x21(float* a, const float* B, const float* c);

// A = B C.
void m22x22(float* A, const float* B, const float* C);

// A = inverse of B. A determinant of exactly zero shows the singular-matrix box and the stop
// dialogue; when the user goes on, the elements become infinities or NaNs.
void minv2d(float* A, const float* B);

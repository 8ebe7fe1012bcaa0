// Vector mathematics: unit vectors to longitude and latitude, Euler rotation column, small helpers.
#pragma once

// For points 1..n: longitude (-pi..pi) and latitude of the direction (vx, vy, vz), in radians;
// a vector off unit length is normalised (with a warning box when off by more than 1e-4).
// lon and lat may be the storage of vx and vy.
void cc2lln(float* lon, float* lat, const float* vx, const float* vy, const float* vz,
            const int& n);

// v = first column of Rz(phi) Rx(theta) Rz(psi); ang = (phi, theta, psi) in radians.
// v may be the storage of ang.
void euler2(float* v, const float* ang);

// v = (a, b, c).
void mat3x1(float* v, const float& a, const float& b, const float& c);

// a(i) = b(i) + c(i), i = 1..n; a may be the storage of b or c.
void vsum(float* a, const float* b, const float* c, const int& n);

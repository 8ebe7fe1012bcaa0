// Coordinate transforms of the current subplot: user units, centimetres and device units.
#pragma once

// Sets the user-to-centimetre transform xcm = xcm0 + xx*xu + xy*yu, ycm = ycm0 + yx*xu + yy*yu
// (cm, cm per user unit) of the current subplot, or of all 35 in modes 6 and 7; the six
// arguments return the values stored. Even modes run the scaling dialogue.
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy,
             const int& inter);
// Composes the user-to-device transform of the current subplot.
void sus2de();
// Computes the centimetre-to-user transform of the current subplot (inverts its scaling).
void scm2us();
// Converts points 1..n from user units of the current subplot to device units; in place allowed.
void us2de(float* xde, float* yde, const float* xu, const float* yu, const int& n);
// Converts points 1..n from centimetres to device units; in place allowed.
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, const int& n);
// Converts a length from centimetres to device units.
void lengthcm2de(float& lde, const float& lcm);

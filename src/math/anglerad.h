// Angle constants (anglerad and its three companion records), trigoset that fills them, and rad.
#pragma once

// anglerad(i): pi/4, pi/3, pi/2, 3pi/4, pi, 3pi/2, 2pi, degrees-to-radians, radians-to-degrees.
struct anglerad_t {
    float v[9];  // radians (8: radians per degree, 9: degrees per radian); trigoset
    float& operator()(int i) { return v[i - 1]; }
    float operator()(int i) const { return v[i - 1]; }
};
// trig(i): pi, pi/2, pi/4, pi/180, pi/2 - 1e-5, pi/2 + 1e-5, from the literal pi/2.
struct trig_t {
    float v[6];  // radians; trigoset
    float& operator()(int i) { return v[i - 1]; }
    float operator()(int i) const { return v[i - 1]; }
};
// angleradi(i) = anglerad(i) - 1e-5 and anglerads(i) = anglerad(i) + 1e-5, i = 1..7.
struct angleradi_t {
    float v[7];  // radians; trigoset
    float& operator()(int i) { return v[i - 1]; }
    float operator()(int i) const { return v[i - 1]; }
};
struct anglerads_t {
    float v[7];  // radians; trigoset
    float& operator()(int i) { return v[i - 1]; }
    float operator()(int i) const { return v[i - 1]; }
};

inline anglerad_t anglerad{};
inline trig_t trig{};
inline angleradi_t angleradi{};
inline anglerads_t anglerads{};

// The angle constants back to program start (all zero until trigoset).
void math_reset();

// Fills the four records and announces it in a frame on the standard output unit.
void trigoset();

// x in degrees, result in radians (x * anglerad(8); 0 before trigoset).
float rad(const float& x);

// Axis symbols and slip vectors on the stereonet.
#pragma once

struct dspaxbk_t {
    int istd;  // standard symbol number (-99..99 plot symbols, 100 line, 101 arrow); sdspaxsymb
    int ialt;  // alternate symbol number, stored and shown only; sdspaxsymb
};
inline dspaxbk_t dspaxbk{};

// Symbol settings: standard and alternate numbers in and out, inter the settings mode.
void sdspaxsymb(int& istd, int& ialt, const int& inter);

// Draws n axes (azimuth, plunge in radians); upper-hemisphere axes at the opposite direction.
void dspaxfapn(const float* az, const float* pl, const int& n);

// Draws n slip vectors given by the azimuth and dip of their plane and the rake (radians).
void dspaxfadrn(const float* az, const float* dip, const float* rake, const int& n);

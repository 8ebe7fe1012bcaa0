// Stereonet projections: Wulff (equal angle) and Schmidt (equal area), direct or retrograde axes.
#pragma once

#include "ftext.h"

struct sprojtype_t {
    int iproj;  // current projection 1..4 (0 before start-up); sspro
};
inline sprojtype_t sprojtype{};

struct schmidtparams_t {
    float cap;     // angular cap, radians (pi after initialisation); sschmidt
    float factor;  // radius factor, sqrt(2) as 1.4142135; sschmidt
};
inline schmidtparams_t schmidtparams{};

struct wulfparams_t {
    float cap;  // angular cap, radians (pi after initialisation); swulf
};
inline wulfparams_t wulfparams{};

// Largest radius (user units) of a Wulff image: the zenith, whose tangent is unbounded, lands here.
constexpr float kWulffMaxRadius = 1000.0f;

// Projects n directions (azimuth az, plunge pl, radians) with the current projection into x, y
// (user units). The outputs may share storage with the inputs.
void spron(float* x, float* y, const float* az, const float* pl, const int& n);

// Wulff and Schmidt formulas: first output r cos(az), second r sin(az), for n directions.
void wulfn(float* x, float* y, const float* az, const float* pl, const int& n);
void schmidtn(float* x, float* y, const float* az, const float* pl, const int& n);

// Projection settings: nproj projection number 1..4 (in and out), inter the settings mode.
void sspro(int& nproj, const int& inter);

// Family set-up: cap angle in degrees (in and out), inter the settings mode.
void sschmidt(float& cap, const int& inter);
void swulf(float& cap, const int& inter);

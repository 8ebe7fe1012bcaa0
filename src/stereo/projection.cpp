// Wulff and Schmidt projections of directions, their dispatch and their settings routines.
#include "projection.h"

#include <math.h>  // sincosf
#include <cmath>

#include "anglerad.h"
#include "boxes.h"
#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "say.h"

namespace {

const idtriple kSspro{"sspro      ", " 5.3", "07-10-2009"};

// Radius of the Wulff image from half the angular distance d (radians) from the downward
// vertical and its tangent t, kept finite where the tangent grows without bound (the zenith).
// Only choices, so that the compiler may do many directions at once.
float wulff_radius(float half, float t) {
    const bool finite = std::fabs(t) <= kWulffMaxRadius;
    const bool below = half < 0.0f;
    return finite ? t : below ? -kWulffMaxRadius : kWulffMaxRadius;
}

void no_such_projection(const idtriple& id, int iproj, int width) {
    errorhead(id);
    say("iproj =  " + fi(iproj, width));
    say("NO SUCH PROJECTION AVALAIBLE");
    errortail00();
}

void sspro_menu(int n) {
    static const char* const figure[11] = {
        "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
        "             &&&&&#&                ", "               &&& .                ",
        "                    .               ", "     /***************.*************/",
        "    /                 .           / ", "   /                  |          /  ",
        "  /                   V         /   ", " /                    #        /    ",
        "/*****************************/     "};
    submenuhead(kSspro);
    say("STEREOGRAPHIC PROJECTION SET UP");
    say("(azimuth,plunge) ---> (x,y) in plane");
    say("-------------------------------------------");
    for (const char* row : figure) say(row);
    say("-------------------------------------------");
    say("current projection number = " + fi(n, 4));
    say("-------------------------------------------");
    say("Projection                   command");
    say("Wulff = conformal = Inversion");
    say("   direct     X,Y axis ............1");
    say("   retrograde X,Y axis ............2");
    say("Schmidt = Lambert Azimuthal equal area");
    say("   direct     X,Y axis ............3");
    say("   retrograde X,Y axis ............4");
    menutail();
}

}  // namespace

namespace {

// Directions handled per block: their half distances, radii, cosines and sines wait in local
// arrays.
constexpr int kBlock = 256;

// Projects n directions with the radius r = finish(d / 2, f(d / 2)) of the angular distance d
// from the downward vertical, capped at cap: first output r cos(az), second r sin(az), f the
// library function of the family. Each block goes through passes that do one thing each, so
// that no value is kept across a library call: the half distances, f of them, the cosines and
// sines, the radii and products. A block's inputs are all read before its outputs are written,
// so the outputs may be the storage of the inputs.
template <class Function, class Finish>
void project_family(float* x, float* y, const float* az, const float* pl, int n, float cap,
                    Function f, Finish finish) {
    const float halfpi = anglerad(3);
    float half[kBlock], fh[kBlock], c[kBlock], s[kBlock];
    for (int i0 = 0; i0 < n; i0 += kBlock) {
        const int m = n - i0 < kBlock ? n - i0 : kBlock;
        for (int j = 0; j < m; ++j) {
            float d = halfpi - pl[i0 + j];
            if (cap < d) d = cap;
            half[j] = 0.5f * d;
        }
        for (int j = 0; j < m; ++j) fh[j] = f(half[j]);
        // Straight into the arrays: std::cos and std::sin of the same angle would become this
        // call with results passed through the stack.
        for (int j = 0; j < m; ++j) sincosf(az[i0 + j], &s[j], &c[j]);
        for (int j = 0; j < m; ++j) {
            const float r = finish(half[j], fh[j]);
            x[i0 + j] = c[j] * r;
            y[i0 + j] = s[j] * r;
        }
    }
}

}  // namespace

void wulfn(float* x, float* y, const float* az, const float* pl, const int& n) {
    project_family(
        x, y, az, pl, n, wulfparams.cap, [](float half) { return std::tan(half); }, wulff_radius);
}

void schmidtn(float* x, float* y, const float* az, const float* pl, const int& n) {
    const float factor = schmidtparams.factor;
    project_family(
        x, y, az, pl, n, schmidtparams.cap, [](float half) { return std::sin(half); },
        [factor](float, float sine) { return factor * sine; });
}

void spron(float* x, float* y, const float* az, const float* pl, const int& n) {
    for (;;) {
        switch (sprojtype.iproj) {
            case 1: wulfn(x, y, az, pl, n); return;
            case 2: wulfn(y, x, az, pl, n); return;
            case 3: schmidtn(x, y, az, pl, n); return;
            case 4: schmidtn(y, x, az, pl, n); return;
            default: break;
        }
        no_such_projection({"spron      ", " 2.4", "07-10-2009"}, sprojtype.iproj, 5);
        int nproj = 4;
        sspro(nproj, 0);
    }
}

void sspro(int& nproj, const int& inter) {
    int n = nproj;
    if (inter == 2 || inter == 3) {
        n = sprojtype.iproj;
    } else if (inter >= 4 && inter <= 7) {
        n = 4;
        submenuhead(kSspro);
        say("INITIALIZING STEREOGRAPHIC PROJECTION");
        say("projection number = " + fi(n, 4));
        say("projection = Schmidt, retrograde X,Y axis");
    }
    bool unknown = false;
    for (;;) {
        if (inter % 2 == 0 || unknown) {
            sspro_menu(n);
            const ftext<20> question("projection number");
            int ierr = 0;
            inintegvindef(n, question, n, 1, 4, ierr);
        }
        sprojtype.iproj = n;
        float cap = 0.0f;
        if (n == 1 || n == 2) {
            swulf(cap, 5);
            break;
        }
        if (n == 3 || n == 4) {
            sschmidt(cap, 5);
            break;
        }
        no_such_projection(kSspro, n, 4);
        unknown = true;
    }
    nproj = n;
}

namespace {

// Shared set-up of the two families; cap angle a in degrees, stored in radians into cap_out.
void family_setup(float& a, const int& inter, const idtriple& id, const char* init_title,
                  const char* title, const char* subtitle, float& cap_out) {
    if (inter >= 4 && inter <= 7) {
        submenuhead(id);
        say(init_title);
        say(subtitle);
        a = 180.0f;
    }
    if (inter % 2 == 0) {
        submenuhead(id);
        say(title);
        say(subtitle);
        menutail();
    }
    cap_out = a * anglerad(8);
}

}  // namespace

void sschmidt(float& cap, const int& inter) {
    family_setup(cap, inter, {"sschmidt   ", "1.20", "06-01-99  "},
                 "INITIALIZING SCHMIDT PROJECTION", "SCHMIDT PROJECTION",
                 "Azimuthal Equal Area (Lambert,1772)", schmidtparams.cap);
    schmidtparams.factor = 1.4142135f;
}

void swulf(float& cap, const int& inter) {
    family_setup(cap, inter, {"swulf      ", " 1.3", "07-10-2009"}, "INITIALIZING WULFF PROJECTION",
                 "WULFF PROJECTION", "Inversion or stereographic conformal", wulfparams.cap);
}

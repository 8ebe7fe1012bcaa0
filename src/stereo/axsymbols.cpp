// Axis symbols and slip vectors: symbol settings, axes drawn as symbols, ticks or arrows.
#include "axsymbols.h"

#include <cmath>

#include "anglerad.h"
#include "attrset.h"
#include "boxes.h"
#include "circles.h"
#include "dialogs.h"
#include "drawline.h"
#include "fields.h"
#include "frames.h"
#include "projection.h"
#include "runpoint.h"
#include "say.h"
#include "symbol.h"
#include "vecmath.h"

namespace {

// Draws axes on the stereonet as symbols, short lines or arrows, and keeps the symbol numbers that
// choose between them. sdspaxsymb stores the numbers in dspaxbk; dspaxfapn reads the standard one
// at each call, projects every axis and draws it. dspaxfadrn turns plane and rake into azimuth and
// plunge, then hands over to dspaxfapn, so slip vectors follow the same settings.
const idtriple kSdspaxsymb{"sdspaxsymb ", " 4.2", "2010-06-30"};

// The range is lopsided because the sign means filled or open for plot symbols only; line (100)
// and arrow (101) have no negative form.
constexpr int kSymbolMin = -99;
constexpr int kSymbolMax = 101;

// Resets a symbol number outside [-99, 101] to its default, with a warning box.
void check_symbol(int& value, int reset, const char* label) {
    if (value >= kSymbolMin && value <= kSymbolMax) return;
    warninghead(kSdspaxsymb);
    say(std::string(label) + " " + fi(value, 4));
    say("outside [ " + fi(kSymbolMin, 4) + " , " + fi(kSymbolMax, 4) + " ]");
    value = reset;
    say("==> RESETTING TO:");
    say(std::string(label) + " " + fi(value, 4));
    warningtail00();
}

void symbol_menu(int s, int a, const int& inter) {
    submenuhead(kSdspaxsymb);
    // Without the menu text only the heading appears, but the loop in sdspaxsymb still asks for a
    // choice.
    if (!iocom.lwito1(2)) return;
    say_dashes();
    say("STEREOPLOT AXIS SYMBOLS");
    say("Standard  symbol <-> standard hemisphere");
    say("Alternate symbol <-> opposite hemisphere");
    say_dashes();
    if (inter != 200) {
        say("currently stored:");
        say("standard  type = " + fi(dspaxbk.istd, 4));
        say("alternate type = " + fi(dspaxbk.ialt, 4));
        say("---------------------");
        say("ready to store:");
    } else {
        say("set up:");
    }
    say("standard  type = " + fi(s, 4));
    say("alternate type = " + fi(a, 4));
    say_dashes();
    say("Axis symbol ... symbol number");
    say("arrow    ................ 101");
    say("line     ................ 100");
    int unused = 0;
    // Mode 102 just prints the symbol table; the variable is there because the argument is a
    // reference.
    ssymboltype(unused, 102);
    say_dashes();
    say("MODIFY:");
    say(" standard type ............... 10");
    say(" alternate type .............. 20");
    say(inter != 200 ? "STORE AND EXIT ............... 99" : "SET UP IS OK ==> EXIT ........ 99");
    menutail();
}

}  // namespace

// Even modes run the menu loop, odd ones go straight to the store. Mode 200 checks and edits the
// caller's pair without storing it.
void sdspaxsymb(int& istd, int& ialt, const int& inter) {
    if (inter == 0 || inter == 1 || inter == 200) {
        check_symbol(istd, 1, "Standard  symbol =");
        check_symbol(ialt, -1, "Alternate symbol =");
    } else if (inter == 2 || inter == 3) {
        istd = dspaxbk.istd;
        ialt = dspaxbk.ialt;
    } else if (inter == 4 || inter == 5) {
        submenuhead(kSdspaxsymb);
        say("INITIALIZING STEREOPLOT AXIS SYMBOLS");
        istd = 1;
        ialt = -1;
    }
    if (inter % 2 == 0) {
        for (;;) {
            symbol_menu(istd, ialt, inter);
            // The choice starts at 99 on every pass, which is also the default answer and leaves
            // the loop; answers other than 10, 20 and 99 show the menu again.
            int choice = 99;
            int ierr = 0;
            inintegdef(choice, "your choice", 99, ierr);
            if (choice == 99) break;
            if (choice == 10)
                inintegvindef(istd, "standard symbol type", istd, kSymbolMin, kSymbolMax, ierr);
            else if (choice == 20)
                inintegvindef(ialt, "alternate symbol type", ialt, kSymbolMin, kSymbolMax, ierr);
        }
    }
    if (inter != 200) {
        dspaxbk.istd = istd;
        dspaxbk.ialt = ialt;
    }
}

void dspaxfapn(const float* az, const float* pl, const int& n) {
    const int s = dspaxbk.istd;
    const int one = 1;
    if (s >= -99 && s <= 99) {
        int saved = 0;
        // Mode 3 reads the current plot symbol type. The loop sets a type for each axis, so the
        // caller's type has to be put back afterwards.
        ssymboltype(saved, 3);
        for (int i = 0; i < n; ++i) {
            float a = az[i];
            float p = pl[i];
            int symbol = s;
            if (p < 0.0f) {
                // An upward axis is replaced by its opposite end: half a turn is added to the
                // azimuth and the plunge changes sign, so (0.5, -0.3) becomes about (3.64, 0.3).
                // Negating the symbol swaps open and filled, which keeps the two cases apart on
                // the plot.
                a = a + anglerad(5);
                p = -p;
                symbol = -s;
            }
            float x = 0.0f;
            float y = 0.0f;
            spron(&x, &y, &a, &p, one);
            ssymboltype(symbol, 1);
            ussymbol(&x, &y, one);
        }
        ssymboltype(saved, 1);
    } else if (s == 100 || s == 101) {
        for (int i = 0; i < n; ++i) {
            float a = az[i];
            float p = pl[i];
            float len = 0.2f;
            if (p < 0.0f) {
                a = a + anglerad(5);
                p = -p;
                // The sign carries the sense of the axis: downward ones point away from the
                // centre, upward ones towards it.
                len = -0.2f;
            }
            float px = 0.0f;
            float py = 0.0f;
            spron(&px, &py, &a, &p, one);
            const float r = std::sqrt(px * px + py * py);
            float ex = px;
            float ey = py;
            if (r != 0.0f) {
                // Scaling the point by 1 + len / r moves it 0.2 along its radius. From (0.3, 0.4),
                // r = 0.5, the factor 1.4 gives (0.42, 0.56); an upward axis gets 0.6 and (0.18,
                // 0.24). At r = 0 there is no radial direction, so the tip stays on the point and
                // the division is avoided.
                const float f = 1.0f + len / r;
                ex = px * f;
                ey = py * f;
            }
            if (s == 100) {
                const float lx[2] = {px, ex};
                const float ly[2] = {py, ey};
                const int two = 2;
                usline(lx, ly, two);
            } else {
                usarrow1(&px, &py, &ex, &ey, one);
            }
        }
    }
}

void dspaxfadrn(const float* az, const float* dip, const float* rake, const int& n) {
    int m = n;
    scptnp(m, 7);
    // A count below 1 has been reported; there is no vector to read.
    if (n < 1) return;
    const int one = 1;
    for (int i = 0; i < m; ++i) {
        float ang[3];
        float v[3];
        mat3x1(ang, az[i], dip[i], -rake[i]);
        euler2(v, ang);
        // The scratch arrays receive azimuth and plunge here, not plot coordinates; dspaxfapn does
        // the projection.
        cc2lln(&cc2dbuff.xp[i], &cc2dbuff.yp[i], &v[0], &v[1], &v[2], one);
    }
    dspaxfapn(cc2dbuff.xp, cc2dbuff.yp, m);
}

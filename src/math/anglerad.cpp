// Filling the angle constants, and degrees to radians.
#include "anglerad.h"

#include "frames.h"
#include "iocom.h"
#include "units.h"

// Derives each angle constant from the single literal for pi/2, so the statement order matters:
// trig(2) comes first, then trig(1), which seeds anglerad(5), and the other elements follow from
// those. The conversion done by rad is one multiplication by anglerad(8).
void trigoset() {
    static const idtriple kId{"trigoset   ", " 7.2", "2012-05-04"};
    submenuhead(kId);
    uwrite(iocom.iuout, " Initializing /trig/ block");
    const float eps = 0.00001f;
    trig(2) = 1.5707964f;
    trig(1) = 2.0f * trig(2);
    trig(3) = 0.5f * trig(2);
    trig(4) = trig(2) / 90.0f;
    trig(5) = trig(2) + (-eps);
    trig(6) = trig(2) + eps;

    uwrite(iocom.iuout, " Initializing /anglerad/ block");
    anglerad(5) = trig(1);
    anglerad(3) = 0.5f * anglerad(5);
    anglerad(2) = anglerad(5) / 3.0f;
    anglerad(1) = 0.25f * anglerad(5);
    anglerad(4) = 0.25f * (3.0f * anglerad(5));
    anglerad(6) = 0.5f * (3.0f * anglerad(5));
    anglerad(7) = 2.0f * anglerad(5);
    // Ends at element 7: the companion records hold seven floats, and 8 and 9 are conversion
    // factors, not angles.
    for (int i : {5, 3, 2, 1, 4, 6, 7}) {
        angleradi(i) = anglerad(i) + (-eps);
        anglerads(i) = anglerad(i) + eps;
    }
    anglerad(8) = anglerad(5) / 180.0f;
    anglerad(9) = 180.0f / anglerad(5);
}

float rad(const float& x) { return x * anglerad(8); }

// Console lines, menu choice, trimming and conversions shared by the curve-parameter routines.
#include "curvelines.h"

#include <climits>
#include <cmath>

#include "dialogs.h"
#include "fields.h"
#include "floattoint.h"
#include "iocom.h"
#include "units.h"

int cvchoice() {
    ftext<35> question("your choice");
    int choice = 0, ierr = 0;
    inintegdefnp(choice, question, 99, ierr);
    return choice;
}

std::string f83(float x) { return ff(x, 8, 3); }

int cvtrunc(float x) {
    if (std::isnan(x)) return 0;
    if (x > kFloatIntMax) return INT_MAX;
    if (x < -kFloatIntMax) return INT_MIN;
    return int(x);
}

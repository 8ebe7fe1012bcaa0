// Console record set-up and report, and the menu frames.
#include "frames.h"

#include <string>

#include "fields.h"
#include "iocom.h"
#include "units.h"

namespace {
// Fills the console record and prints the framed headings that menus and reports share. Frame
// lines go through out, which looks up iocom.iuout at each call, so the record has to be filled
// before a frame is printed. initsio2 therefore sets the units first, then announces itself and
// may hand over to writesio for the report.
const std::string kAtLine = " " + std::string(43, '@');

void out(const std::string& s) { uwrite(iocom.iuout, s); }
}  // namespace

void submenuhead(ctext name, ctext version, ctext date) {
    out(kAtLine);
    out(" @ subroutine " + name.str());
    out(" @" + std::string(42, '='));
}

void menutail() { out(kAtLine); }

void subtail(ctext name, ctext version, ctext date) {
    // initsio2 leaves level 3 at 0, so exit frames stay silent until that level is set nonzero.
    if (!iocom.lwito1(3)) return;
    out(kAtLine);
    out(" @ exiting " + name.str());
    out(kAtLine);
}

void initsio2(const int& ireport) {
    iocom.iuin = kConsoleIn;
    iocom.iuout = kConsoleOut;
    iocom.iuerrin = kConsoleIn;
    iocom.iuerrout = kConsoleOut;
    iocom.lplotopen = 0;
    iocom.lcmdopen = 0;
    iocom.lwito1(1) = 1;
    iocom.lwito1(2) = 1;
    iocom.lwito1(3) = 0;
    iocom.lpause = 1;
    submenuhead("initsio2   ", " 4.0", "2012-04-25");
    out(" INITIALIZING INPUT/OUTPUT");
    if (ireport == 0) writesio(iocom.iuout);
}

void writesio(const int& iu) {
    submenuhead("writesio   ", " 1.0", "2012-04-25");
    uwrite(iu, " INPUT/OUTPUT SET UP:");
    auto unit = [&](const char* label, int v) {
        // Two columns hold units up to 99: unit 5 shows as a blank and 5, while 100 would show as
        // two asterisks.
        uwrite(iu, std::string(" ") + label + " " + fi(v, 2));
    };
    auto flag = [&](const char* label, int v) {
        uwrite(iu, std::string(" ") + label + " " + fl(v, 2));
    };
    unit("standard  input unit        =", iocom.iuin);
    unit("standard output unit        =", iocom.iuout);
    unit("error     input unit        =", iocom.iuerrin);
    unit("error    output unit        =", iocom.iuerrout);
    flag("minimum output enabled      :", iocom.lwito1(1));
    flag("more    output enabled      :", iocom.lwito1(2));
    flag("maximum output enabled      :", iocom.lwito1(3));
    flag("command file open status    :", iocom.lcmdopen);
    flag("plot    file open status    :", iocom.lplotopen);
    flag("pause after warning or error:", iocom.lpause);
    menutail();
}

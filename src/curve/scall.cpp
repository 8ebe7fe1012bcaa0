// The curve-parameter overview: initialisation, listing and menu of all curve parameters.
#include "curveall.h"

#include "curvelines.h"
#include "fields.h"
#include "fixparams.h"
#include "frames.h"
#include "levels.h"
#include "runpoint.h"

namespace {

// Sets, lists and edits the parameters of a curve family, which live in three shared records:
// pfixblock, plevblock and ptblock. scall picks the path from its mode: 4 and 5 first put defaults
// into the records, 6 prints them and returns, and an even mode ends in the menu. The menu hands
// scratch variables to the settings routine of the chosen group, which updates the record, and the
// next pass prints the records afresh. scptend enters with mode 0 so that the user can correct
// rejected values before it tries again.
const idtriple kScall{"scall      ", " 7.0", "22-07-2008"};

// Scratch values handed to the settings routines, which fill them before use.
struct scratch {
    ftext<10> name;
    // Serves in turn as slot value, level name and running-point name, so its content does not
    // outlast one call.
    ftext<35> text;
    float initial = 0.0f, final = 0.0f, increment = 0.0f;
    // type is an input for sclevel2 in mode 2, which does not load a calculation type from its
    // record; the menu must set it before that call.
    int count = 0, type = 0;
};

// Defaults of every group, with the mode of the overview (4 shows each routine's menu).
void initialise(scratch& s, const int& inter) {
    submenuhead(kScall);
    say("INITIALIZING CURVES PARAMETERS");
    s.count = mparfix;
    // Mode 1 takes the count from the argument and shows no menu. All four slots must be in use
    // here, because scparfix1 stores nothing when the count is 0 and moves a higher slot number
    // down to the count.
    scparfixnb(s.count, 1);
    for (int slot = 1; slot <= mparfix; ++slot) {
        // scparfix1 takes the slot by reference and may change it, so it gets a copy and the loop
        // counter stays intact.
        int index = slot;
        s.type = slot;
        scparfix1(s.name, s.type, s.initial, s.count, s.text, index, inter);
    }
    // Modes 4 and 5 start the count from 0, so after a silent start the four slots hold defaults
    // but none is in use. In mode 4 the user can raise the count in the menu.
    scparfixnb(s.count, inter);
    s.type = 2;
    sclevel2(s.initial, s.final, s.increment, s.count, s.type, s.text, inter);
    scptnam(s.text, inter);
    // The point count, bounds and increment are set one by one here; making them agree is left to
    // scptend.
    scptnp(s.count, inter);
    scptif(s.initial, s.final, inter);
    scptd(s.increment, inter);
}

// Head line and one row per slot in use of the fixed-parameter table.
void fixedtable() {
    say("name       value     type   index");
    // The cap keeps the loop inside the four-element arrays even if the record holds a larger
    // count.
    int n = pfixblock.nparfix < mparfix ? pfixblock.nparfix : mparfix;
    for (int i = 0; i < n; ++i) {
        std::string row = "     " + pfixblock.pfixname[i].str() + " " +
                          pfixblock.pfixvalue[i].str().substr(0, 9) + "  " +
                          fi(pfixblock.ipfixtype[i], 1) + " ......." + fi(i + 1, 2);
        say(row);
    }
}

// The running-point lines of the listing and the menu, each after its label.
void runpoint_lines(const char* const (&labels)[7]) {
    // The order must match the labels of both callers, since value i is printed after label i.
    const std::string values[7] = {fi(mp, 6),           fi(ptblock.np, 6), f83(ptblock.rnseg),
                                   f83(ptblock.pti),    f83(ptblock.ptf),  f83(ptblock.ptd),
                                   ptblock.ptname.str()};
    for (int i = 0; i < 7; ++i) say(labels[i] + values[i]);
}

// Listing of every curve parameter (mode 6).
void listing() {
    submenuhead(kScall);
    say_dashes();
    say("                 CURVES");
    say("         1 - FIXED PARAMETERS");
    say("max nb of fixed params    : " + fi(mparfix, 6));
    say("current nb of fixed params: " + fi(pfixblock.nparfix, 6));
    say("current fixed parameters:");
    fixedtable();
    say_dashes();
    say("         2 - LEVEL PARAMETERS");
    say("level name ...............: " + plevblock.levname.str());
    say("level initial value ......: " + f83(plevblock.levi));
    say("level final   value ......: " + f83(plevblock.levf));
    say("level increment ..........: " + f83(plevblock.levd));
    // A single level is kept as the initial value, so this line repeats levi.
    say("single level value .......: " + f83(plevblock.levi));
    say("nb of level curves .......: " + fi(plevblock.nlev, 6));
    say_dashes();
    say("         3 - RUNNING POINT PARAMETERS");
    const char* const labels[7] = {"max nb of points .........: ", "nb of points to draw .....: ",
                                   "nb of segments to draw ...: ", "initial value ............: ",
                                   "final   value ............: ", "increment ................: ",
                                   "name .....................: "};
    runpoint_lines(labels);
    menutail();
}

// The overview menu, until the user leaves it with 99.
void menu(scratch& s) {
    // Mode 2 is even, so the called routine shows its own menu, and it starts from the stored
    // record rather than from what an earlier command left in the scratch values.
    const int edit = 2;
    for (;;) {
        submenuhead(kScall);
        say_dashes();
        say("           CURVES PARAMETERS");
        say_dashes();
        say("         1 - FIXED PARAMETERS");
        say("max nb of fixed params .......... " + fi(mparfix, 6));
        say("current nb of fixed params ...100 " + fi(pfixblock.nparfix, 6));
        say("current fixed parameters:");
        fixedtable();
        say_dashes();
        say("         2 - LEVEL PARAMETERS");
        say("nb of level curves ...........200 " + fi(plevblock.nlev, 6));
        say("level initial value ..........210 " + f83(plevblock.levi));
        say("level final   value ..........210 " + f83(plevblock.levf));
        say("level increment ..............210 " + f83(plevblock.levd));
        say("single level value ...........210 " + f83(plevblock.levi));
        say("level name ...................210 " + plevblock.levname.str());
        say_dashes();
        say("         3 - RUNNING POINT PARAMETERS");
        const char* const labels[7] = {
            "max nb of points ................ ", "nb of points to draw .........300 ",
            "nb of segments to draw .......300 ", "initial value ................310 ",
            "final   value ................310 ", "increment ....................320 ",
            "name .........................330 "};
        runpoint_lines(labels);
        say_dashes();
        say("EXIT ..........................99");
        menutail();
        int choice = cvchoice();

        // Slot numbers share the prompt with the commands but stay below 99. With two slots in
        // use, 1 and 2 open a slot, while 3 just draws the menu again.
        if (choice >= 1 && choice <= pfixblock.nparfix && choice <= mparfix) {
            int slot = choice;
            scparfix1(s.name, s.type, s.initial, s.count, s.text, slot, edit);
        } else if (choice == 100) {
            scparfixnb(s.count, edit);
        } else if (choice == 200 || choice == 210) {
            // The type decides which value gives way: 200 keeps the count and derives the
            // increment, 210 keeps the increment and derives the count. On a record still all
            // zero, 200 first brings up the error box for a count of 0, which is reset to 1.
            s.type = choice == 200 ? 1 : 2;
            sclevel2(s.initial, s.final, s.increment, s.count, s.type, s.text, edit);
        } else if (choice == 300) {
            scptnp(s.count, edit);
        } else if (choice == 310) {
            scptif(s.initial, s.final, edit);
        } else if (choice == 320) {
            scptd(s.increment, edit);
        } else if (choice == 330) {
            scptnam(s.text, edit);
        } else if (choice == 99) {
            return;
        }
    }
}

}  // namespace

void scall(const int& inter) {
    scratch s;
    // Mode 4 goes on to the menu below after this, mode 5 ends without it.
    if (inter == 4 || inter == 5) initialise(s, inter);
    // Mode 6 is even, so without this return the listing would run on into the menu.
    if (inter == 6) {
        listing();
        return;
    }
    if (inter % 2 == 0) menu(s);
}

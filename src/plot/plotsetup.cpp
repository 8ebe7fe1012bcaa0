// Plot set-up (splotparam2): the initialisation at plot opening and the plot attribute menu.
#include <string>

#include "anglerad.h"
#include "attrset.h"
#include "colortable.h"
#include "device.h"
#include "dialogs.h"
#include "plotlife.h"
#include "plotout.h"
#include "plotrec.h"
#include "subplot.h"
#include "transform.h"

namespace {
const idtriple kSplotparam2{"splotparam2", " 6.0", "14-05-2010"};

// Every drawing attribute through its setter, in the fixed order, with mode m (4 or 5).
void set_all_attributes(int m) {
    // Throwaway arguments for the setters' reference parameters. stextsize, for instance, replaces
    // the 0 with its default of 0.5 in modes 4 and 5 and stores the result itself, so nothing is
    // read back here.
    float r = 0.0f;
    int i = 0;
    slinewidth(r, m);
    slinestyle(i, m);
    slinecolor(i, m);
    stextsize(r, m);
    stextfont(i, m);
    stextangle(r, m);
    stextalign(i, m);
    stextcolor(i, m);
    sfillstyle(i, m);
    sfillcolor(i, m);
    ssymbolsize(r, m);
    ssymboltype(i, m);
}

// The initialising part of modes 4 to 9.
void initialise(int inter) {
    // When the plot is closed, scm2de, the sus2de loop and the attribute setters are all skipped,
    // and the box reports the scalings left untouched.
    const bool open = iocom.lplotopen != 0;
    submenuhead(kSplotparam2);
    say("INITIALIZING PLOT PARAMETERS");
    say("INITIALIZING SUBPLOT SCALING");
    if (open) {
        say(" 1: CM <-> DE");
        scm2de();
    } else {
        say(" 1: CM <-> DE: untouched (plot file closed)");
    }
    if (inter == 6 || inter == 7) {
        say(" 2: US <-> CM unchanged");
        if (open) {
            say("    US <-> DE");
            const int silent = 1;
            // sus2de takes no subplot number, so each subplot is made the current one first. Mode
            // 1 does that without a box, and k is a copy because ssubplot may change its argument.
            for (int j = 1; j <= kNsub; ++j) {
                int k = j;
                ssubplot(k, silent);
                sus2de();
            }
        } else {
            say("    US <-> DE: untouched (plot file closed)");
        }
        // The loop leaves the last subplot selected; this goes back to subplot 1, with mode 6
        // passed on as 4 (box shown) and 7 as 5 (no box).
        int k = 1;
        ssubplot(k, inter - 2);
    } else {
        say(" 2: US <-> CM");
        say(open ? "    US <-> DE" : "    US <-> DE: untouched (plot file closed)");
        // Modes 4 and 8 become 6, modes 5 and 9 become 7, which keeps the even/odd meaning. Both
        // values make ssubplot select subplot 1 before sus2cm1 runs; the six reals are only there
        // to fill its parameters.
        const int m = even(inter) ? 6 : 7;
        int k = 1;
        ssubplot(k, m);
        float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        sus2cm1(a, b, c, d, e, f, m);
    }
    // The colour table doesn't depend on an open plot. Modes 8 and 9 are mapped to 4 and 5; modes
    // 6 and 7 leave the table alone.
    if (inter == 4 || inter == 5) scolortable(inter);
    if (inter == 8 || inter == 9) scolortable(inter - 4);
    // Modes 6 and 7 are mapped to 4 and 5, the modes set_all_attributes expects. Modes 8 and 9
    // never touch the drawing attributes.
    if (inter >= 4 && inter <= 7 && open) set_all_attributes(inter <= 5 ? inter : inter - 2);
}

std::string tf(bool b) { return b ? "T" : "F"; }

// The T stands beside the source in use. Attribute entries are listed only for an open plot,
// matching attribute_menu, which ignores choices 10 to 41 while it is closed.
void show_menu(bool source) {
    submenuhead(kSplotparam2);
    if (!iocom.lwito1(2)) return;
    say_dashes();
    say("         SETTING PLOT ATTRIBUTES");
    say_dashes();
    say("GET SETTINGS");
    say(" from currently stored..... 1 " + tf(source));
    say(" from initialisation....... 1 " + tf(!source));
    say_dashes();
    say("COLOR TABLE:");
    say(" nb of color ..............50");
    say(" rgb values ...............51");
    say(" color table ..............52");
    if (iocom.lplotopen) {
        say("LINE ATTRIBUTES:");
        say(" thickness ................10");
        say(" style ....................11");
        say(" color ....................12");
        say("POLYGON FILL ATTRIBUTES:");
        say(" interior style ...........20");
        say(" interior color ...........21");
        say("TEXT ATTRIBUTES:");
        say(" font .....................30");
        say(" size .....................31");
        say(" justification ............32");
        say(" angle ....................33");
        say(" color ....................34");
        say("SYMBOL ATTRIBUTES:");
        say(" type .....................40");
        say(" size .....................41");
    } else {
        say("THE PLOT IS CLOSED:");
        say(" => OTHER SETTINGS WILL BE RESET");
        say("    UPON PLOT OPENING");
    }
    say_dashes();
    say("EXIT THIS SET UP  .........99");
    menutail();
}

// Lists the colours in use and lets the user change one of them (index 1..ncolor).
void modify_one_colour(int mode) {
    int n = 0;
    const int readback = 3;
    // Mode 3 reads the stored number back without a dialogue.
    scolornb(n, readback);
    if (n < 1) return;  // no colour table yet: nothing to list or choose
    say_dashes();
    say("|index|" + padded("name", 10) + "| " + padded("red%", 6) + " | " + padded("green%", 6) +
        " | " + padded("blue%", 6) + " |");
    ftext<45> name;
    float r = 0, g = 0, b = 0;
    // Entry 0 is listed too but can't be chosen below: with n = 4 the table shows 0 to 4 and the
    // question accepts 1 to 4. idx is a copy, so scolorrgb can't disturb the loop counter.
    for (int i = 0; i <= n && i <= kNcolmax; ++i) {
        int idx = i;
        scolorrgb(idx, name, r, g, b, readback);
        say("| " + fi(i, 3) + " |" + name.str().substr(0, 10) + "| " + ff(r, 6, 1) + " | " +
            ff(g, 6, 1) + " | " + ff(b, 6, 1) + " |");
    }
    say_dashes();
    int index = 1, ierr = 0;
    const int lo = 1;
    inintegvin1(index, "index of color to modify", lo, n, ierr);
    scolorrgb(index, name, r, g, b, mode);
}

// The attribute menu; source on: the setters start from the stored values (mode 2), else from
// the initial ones (mode 4).
void attribute_menu(int inter) {
    // Modes 0 and 2 start from the stored values; the other even modes, such as 4, 6, 8 or -2,
    // start from the initial ones.
    int source = (inter >= 0 && inter <= 3) ? 1 : 0;
    for (;;) {
        // Worked out again on every pass, so a change made by choice 1 applies to the next setter.
        // Both modes are even, which is what makes setters such as stextsize open their dialogue.
        int mode = source ? 2 : 4;
        show_menu(source != 0);
        const ftext<45> question("your choice");
        int choice = 99, ierr = 0;
        const int def = 99;
        inintegdef(choice, question, def, ierr);
        if (choice == 99) return;
        const bool open = iocom.lplotopen != 0;
        float r = 0.0f;
        int i = 0;
        switch (choice) {
            case 1: {
                // A separate copy serves as the default, because source itself receives the
                // answer; it is then reduced to 0 or 1.
                const int cur = source;
                inlogicdef(source, "whether to use current(1) or initial(0) parameters", cur, ierr);
                source = source ? 1 : 0;
                break;
            }
            case 10:
                if (open) slinewidth(r, mode);
                break;
            case 11:
                if (open) slinestyle(i, mode);
                break;
            case 12:
                if (open) slinecolor(i, mode);
                break;
            case 20:
                if (open) sfillstyle(i, mode);
                break;
            case 21:
                if (open) sfillcolor(i, mode);
                break;
            case 30:
                if (open) stextfont(i, mode);
                break;
            case 31:
                if (open) stextsize(r, mode);
                break;
            case 32:
                if (open) stextalign(i, mode);
                break;
            case 33:
                if (open) stextangle(r, mode);
                break;
            case 34:
                if (open) stextcolor(i, mode);
                break;
            case 40:
                if (open) ssymboltype(i, mode);
                break;
            case 41:
                if (open) ssymbolsize(r, mode);
                break;
            // The number of colours needs no open plot.
            case 50: scolornb(i, mode); break;
            case 51: modify_one_colour(mode); break;
            case 52: scolortable(mode); break;
            default: break;
        }
    }
}
}  // namespace

void splotparam2(const int& inter) {
    const int mode = inter;
    // Modes 6 and 7 skip this step, so a plot opened by plinit in mode 2 or 3 doesn't repeat it.
    if (mode == 4 || mode == 5 || mode == 8 || mode == 9) trigoset();
    if (mode >= 4 && mode <= 9) initialise(mode);
    // An even mode from 4 to 8 initialises first and then opens the menu; other even modes only
    // open the menu. Modes 1 and 3 do nothing at all.
    if (even(mode)) attribute_menu(mode);
}

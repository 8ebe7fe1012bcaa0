// Selection of the current subplot (ssubplot) and the scaling dialogue (mus2cm1).
#include "subplot.h"

#include "dialogs.h"
#include "plotout.h"
#include "plotrec.h"
#include "rangecheck.h"

namespace {
const idtriple kSsubplot{"ssubplot   ", " 1.3", "16-03-2009"};
const idtriple kMus2cm1{"mus2cm1    ", " 6.5", "16-03-2009"};

// The subplot box: the number of subplots, the last one used and the one switched to.
void subplot_box(int number) {
    submenuhead(kSsubplot);
    say("|             SUBPLOTS              |");
    say("|-----------------------------------|");
    say("|max nb .......... " + fi(kNsub, 2));
    // Still the previous subplot, since ssubplot stores the new number only after this box.
    say("|last used ....... " + fi(plt1blk.isub, 2));
    say("|-----------------------------------|");
    say("|      SWITCHING TO SUBPLOT:         ");
    say("|-----------------------------------|");
    say("|number .......... " + fi(number, 2));
    // Titles exist for 1..35 only; another number shows a blank title.
    std::string title(20, ' ');
    // The box is shown before the range check, so the number may still be invalid here and must
    // not index the titles unchecked.
    if (number >= 1 && number <= kNsub) title = pltcharblk.subplotitle[number - 1].str();
    say("|name ............ " + title);
    menutail();
}
}  // namespace

// Modes 2 and 3 return the current subplot, 4 to 7 select subplot 1, and other modes take the
// caller's number. Even modes also show the box.
void ssubplot(int& number, const int& inter) {
    int mode = inter;
    for (;;) {
        if (mode == 2 || mode == 3) {
            number = plt1blk.isub;
        } else if (mode >= 4 && mode <= 7) {
            submenuhead(kSsubplot);
            number = 1;
            say("INITIALISING SUBPLOT = " + fi(number, 2));
        }
        if (even(mode)) subplot_box(number);
        int ierr = 0;
        cinvin(number, 1, kNsub, kSsubplot.name, "subplot nb", ierr);
        if (ierr == 0) break;
        // A rejected number restarts the pass in mode 4. With number = 40 and 35 subplots, the
        // second pass sets 1, shows the box even if the caller's mode was odd, and passes the
        // check. The caller gets 1 back.
        mode = 4;
    }
    // Reached only with a number that passed the check, so a rejected one never becomes current.
    plt1blk.isub = number;
}

// Works only on the caller's six coefficients and stores nothing in the records. They give xcm =
// xx*xu + xy*yu + xcm0, and likewise for ycm: with xx = 2, xy = 0 and xcm0 = 1, xu = 3 lands at 7
// cm.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
    submenuhead(kMus2cm1);
    if (iocom.lwito1(2)) {
        const std::string eq(42, '=');
        say(eq);
        say("          CONVERSION SET UP               ");
        say(eq);
        say("|  cm  |                   |user units|");
        say("|  on  | <---------------- |   used   |");
        say("| plot |                   | in calls |");
        say("");
        say(" |xcm|                         |xu|");
        say(" |   | <---------------------- |  |");
        say(" |ycm|                         |yu|");
        say("");
        say(" |xcm|     |xx   xy|   |xu|   |xcm0|");
        say(" |   |  =  |       | * |  | + |    |");
        say(" |ycm|     |yx   yy|   |yu|   |ycm0|");
        say(eq);
        say("            Current set up:");
        say(eq);
        say("|xcm|   |" + ff(xx, 7, 3) + " " + ff(xy, 7, 3) + "|   |xu|   |" + ff(xcm0, 7, 3) +
            "|");
        say("|   | = |" + std::string(15, ' ') + "| * |  | + |" + std::string(7, ' ') + "|");
        say("|ycm|   |" + ff(yx, 7, 3) + " " + ff(yy, 7, 3) + "|   |yu|   |" + ff(ycm0, 7, 3) +
            "|");
        say(eq);
    }
    // Asked even when the display above is switched off. The default is no, which leaves all six
    // values as they were.
    int alter = 0, ierr = 0;
    const int no = 0;
    inlogicdef(alter, "Do you want to alter this", no, ierr);
    if (!alter) return;
    // Each question offers the present value as its default, so one coefficient can be changed
    // while the others are kept.
    inrealdef(xcm0, "xcm0", xcm0, ierr);
    inrealdef(ycm0, "ycm0", ycm0, ierr);
    inrealdef(xx, "xx", xx, ierr);
    inrealdef(xy, "xy", xy, ierr);
    inrealdef(yx, "yx", yx, ierr);
    inrealdef(yy, "yy", yy, ierr);
}

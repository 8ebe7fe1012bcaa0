// Level parameters of a curve family: consistency of the series, its menu and its texts.
#include <climits>

#include "boxes.h"
#include "curvelines.h"
#include "dialogs.h"
#include "fields.h"
#include "floattoint.h"
#include "frames.h"
#include "levels.h"
#include "textconv.h"

namespace {

// Keeps a series of levels (initial, final, increment, count) consistent and stores it in
// plevblock with its label texts. sclevel2 fills the caller's arguments from the record or from
// defaults, depending on the mode, and calculate then derives the increment or the count according
// to the calculation type. On an even mode the menu edits the same arguments and runs calculate
// again after a change. The record is written once, at the end, so until then it still holds the
// previous series.
const idtriple kSclevel2{"sclevel2   ", " 4.0", "22-07-2008"};

// The working values of one call.
struct series {
    // References to the caller's arguments: each correction made during the call is seen by the
    // caller as well.
    float& levi;
    float& levf;
    float& levd;
    int& nlev;
    int& type;
};

std::string i4(int v) { return fi(v, 4); }

// The initial, final and increment lines of the boxes.
void bounds_lines(const series& s) {
    say(" initial             = " + f83(s.levi));
    say(" final               = " + f83(s.levf));
    say(" increment           = " + f83(s.levd));
}

// Error box of an inconsistent series; resets to one level of type 1.
void inconsistent(series& s) {
    errorhead(kSclevel2);
    say("Levels computed from increment:");
    say(" Calculation type    = " + i4(s.type));
    bounds_lines(s);
    say("==> INCONSISTENT LOOP");
    say("==> NEED TO CORRECT IT");
    say("==> SETTING SINGLE LEVEL");
    // Type 1 with one level is a state calculate can always finish, so its next pass ends the
    // repair by setting the increment to 1. The initial and final values stay as they were.
    s.nlev = 1;
    s.type = 1;
    say(" Nb of levels        = " + i4(s.nlev));
    say(" Calculation type    = " + i4(s.type));
    errortail00();
}

// Types 2 and 3: the number of levels from the increment, then the remainder test. A count
// that no 32-bit integer holds is treated as an inconsistent series.
void levels_from_increment(series& s) {
    bool consistent = (s.levi <= s.levf && s.levd > 0.0f) || (s.levi > s.levf && s.levd < 0.0f);
    float q = (s.levf - s.levi) / s.levd + 0.002f;
    if (consistent && !(q <= kFloatIntMax)) consistent = false;
    if (!consistent) {
        inconsistent(s);
        return;
    }
    s.nlev = int(q) + 1;
    if (s.nlev <= 1) return;

    float r = ((s.levf - s.levi) - s.levd * float(s.nlev - 1)) / s.levd;
    bool large = r > 0.001f;
    if (large) {
        warninghead(kSclevel2);
        say("Levels computed from increment:");
        say(" Calculation type    = " + i4(s.type));
        say(" nb of levels        = " + i4(s.nlev));
        bounds_lines(s);
        say(" remainder/increment = " + f83(r));
        say("==> large remainder");
    }
    if (s.type == 2 && r > 0.00005f) {
        s.levd = (s.levf - s.levi) / float(s.nlev - 1);
        if (large) {
            say("==> RECOMPUTED:");
            say(" increment = " + f83(s.levd));
            warningtail00();
        }
    } else if (s.type == 3 && large) {
        say("==> final level not reached");
        warningtail00();
    }
}

// Makes the series consistent by its type.
void calculate(series& s) {
    for (;;) {
        if (s.type == 0 || s.type == 1) {
            // From 0 to 1 with 11 levels there are 10 steps, so the increment becomes 0.1.
            if (s.nlev > 1) {
                s.levd = (s.levf - s.levi) / float(s.nlev - 1);
            } else if (s.nlev == 1) {
                // One level has no step; a value of 1 avoids the division by zero and leaves a
                // non-zero increment in the record.
                s.levd = 1.0f;
            } else {
                errorhead(kSclevel2);
                say("Computing increment from nb of curves");
                say(" Calculation type = " + i4(s.type));
                say(" nb of curves = " + i4(s.nlev));
                say("==> NEED nb > 0");
                s.nlev = 1;
                say("==> RESET nb = " + i4(s.nlev));
                errortail00();
                // The count is now 1, so the second pass takes the branch above and the loop ends.
                continue;
            }
        } else if (s.type == 2 || s.type == 3) {
            levels_from_increment(s);
            // Type 1 at this point means that the series was rejected and reset; another pass is
            // needed to set its increment.
            if (s.type == 1) continue;
        } else if (s.type == 4 && s.nlev != 1) {
            warninghead(kSclevel2);
            say("Single level:");
            say(" Calculation type    = " + i4(4));
            say(" nb of levels        = " + i4(s.nlev));
            bounds_lines(s);
            say("==> RESETTING:");
            s.nlev = 1;
            say(" Nb of levels        = " + i4(s.nlev));
            warningtail00();
        }
        return;
    }
}

// Asks a real value with its default; the question is passed as 35 characters.
void askreal(float& x, const char* question) {
    ftext<35> q{ctext(question, int(std::char_traits<char>::length(question)))};
    int ierr = 0;
    // The present value is also the default offered to the user.
    inrealdef(x, q, x, ierr);
}

// Menu command 12: a non-zero increment.
void askincrement(series& s) {
    // Selecting type 2 makes the following calculate derive the count from the new increment. Only
    // zero is refused here; a wrong sign is found by calculate.
    s.type = 2;
    for (;;) {
        askreal(s.levd, "level increment value >0<");
        if (s.levd != 0.0f) return;
        warninghead(kSclevel2);
        say("Increment = " + f83(0.0f));
        say("Increment MUST be non zero");
        say("==> BACK TO QUERY");
        warningtail00();
    }
}

// Menu command 14: a positive number of levels.
void askcount(series& s) {
    // Selecting type 1 makes the following calculate derive the increment from the new count.
    s.type = 1;
    ftext<35> q("nb of level curves");
    for (;;) {
        int ierr = 0;
        inintegdef(s.nlev, q, s.nlev, ierr);
        if (s.nlev > 0) return;
        warninghead(kSclevel2);
        say("Nb of level curves = " + i4(s.nlev));
        say("MUST BE > 0");
        say("==> BACK TO QUERY");
        warningtail00();
    }
}

// The menu, until 99.
void menu(series& s, vtext levname) {
    for (;;) {
        submenuhead(kSclevel2);
        say_dashes();
        say("         CURVES LEVEL PARAMETER");
        say_dashes();
        say("level name       : " + ctext(levname).str());
        say("Calculation type = " + i4(s.type));
        say("level initial value ...........10 " + f83(s.levi));
        say("level final   value ...........11 " + f83(s.levf));
        say("level increment ...............12 " + f83(s.levd));
        say("modify init, final & inc ......13");
        say("nb of level curves ............14 " + i4(s.nlev));
        say("modify init, final & nb .......15");
        say("single level value ............20 " + f83(s.levi));
        say_dashes();
        say("EXIT ..........................99");
        menutail();
        int choice = cvchoice();
        switch (choice) {
            case 99: return;
            // Changing one bound keeps the current type. With 0 to 1 by 0.1, a new final value of
            // 2 gives 21 levels under type 2, but 11 levels with increment 0.2 under type 1.
            case 10: askreal(s.levi, "level initial value"); break;
            case 11: askreal(s.levf, "level final value"); break;
            case 12: askincrement(s); break;
            case 13:
                // All three values are read before calculate runs, so a passing mismatch between
                // old and new values raises no error box.
                askreal(s.levi, "level initial value");
                askreal(s.levf, "level final value");
                askincrement(s);
                break;
            case 14: askcount(s); break;
            case 15:
                askreal(s.levi, "level initial value");
                askreal(s.levf, "level final value");
                askcount(s);
                break;
            case 20:
                askreal(s.levi, "single level value");
                s.nlev = 1;
                s.levf = s.levi;
                s.levd = 1.0f;
                s.type = 4;
                // The four values already agree, so this goes straight back to the menu and skips
                // calculate.
                continue;
            default: break;
        }
        calculate(s);
    }
}

// A real in fixed point with 3 decimals in at most 9 characters, at the length reported.
std::string level_text(float x) {
    ftext<9> t;
    int nchar = 0;
    real2charf1(t, nchar, 3, 9, x);
    // The reported length is held within 0..9 before it is used; a negative one would turn into a
    // huge size_t and return the whole field.
    if (nchar < 0) nchar = 0;
    if (nchar > 9) nchar = 9;
    return t.str().substr(0, size_t(nchar));
}

}  // namespace

void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& lcalctype, vtext levname,
              const int& inter) {
    // Modes 2 and 3 reload the series but not the calculation type, which the record does not
    // hold; the caller must supply it.
    if (inter == 2 || inter == 3) {
        levi = plevblock.levi;
        levf = plevblock.levf;
        levd = plevblock.levd;
        nlev = plevblock.nlev;
        levname.assign(plevblock.levname);
    } else if (inter == 4 || inter == 5) {
        levi = 0.0f;
        levf = 1.0f;
        levd = 0.1f;
        nlev = 11;
        levname.assign("level");
        // The caller's type is overridden, so the increment is derived again from 11 levels.
        lcalctype = 1;
    }
    series s{levi, levf, levd, nlev, lcalctype};

    // calculate has no branch for an unknown type and would return without checking anything, so
    // the type is settled first.
    if (s.type < 0 || s.type > 4) {
        warninghead(kSclevel2);
        say("Calculation type = " + i4(s.type));
        say("==> Unknown");
        say("==> RESETTING TYPE TO USE INCREMENT");
        s.type = 2;
        say("Calculation type = " + i4(s.type));
        warningtail00();
    }
    calculate(s);
    // The menu comes after the first calculate and so opens on a series that has already been
    // reconciled.
    if (inter % 2 == 0) menu(s, levname);

    plevblock.levi = levi;
    plevblock.levf = levf;
    plevblock.levd = levd;
    plevblock.nlev = nlev;
    plevblock.levname = ctext(levname);
    // Each number takes at most 9 characters and the three captions take 8, 9 and 7, which
    // together fill the 51 characters of levinfo exactly.
    std::string info = " init = " + level_text(plevblock.levi) +
                       " final = " + level_text(plevblock.levf) +
                       " inc = " + level_text(plevblock.levd);
    plevblock.levinfo = info;
    // Built from the stored name and info, so both must be assigned first. Five characters of name
    // and 51 of info give the 56 of levlabel.
    plevblock.levlabel = trimmed(plevblock.levname).str() + plevblock.levinfo.str();
}

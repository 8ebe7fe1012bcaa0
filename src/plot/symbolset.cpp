// Setters of the symbol size and the symbol type.
#include <string>

#include "attrset.h"
#include "dialogs.h"
#include "plotout.h"
#include "plotrec.h"

namespace {
// Holds the size and type of the plot symbol in plt2blk, where ussymbol reads them at its next
// call. Both setters work alike: inter first decides where the value comes from (the caller, the
// stored setting or a default), a dialogue may then change it, and modes 0 to 5 store the result.
// The argument always carries the final value back. The type setter has two further modes, 102 and
// 200, that leave the stored type alone and serve other menus.
const idtriple kSsymbolsize{"ssymbolsize", " 2.8", "26-03-2009"};
const idtriple kSsymboltype{"ssymboltype", " 2.5", "27-03-2009"};

// The list of symbol types.
const char* const kSymbolTable[] = {
    "circle   .................. 0", "circle   .................. 1",
    "circle   .................. 2", "triangle .................. 3",
    "square   .................. 4", "pentagon .................. 5",
    "hexagon  .................. 6", "heptagon .................. 7",
    "octogon  .................. 8", "enneagon .................. 9",
    "   .     ................. 10", "   -     ................. 11",
    "   |     ................. 12", "   +     ................. 13",
    "   x     ................. 14", "   *     ................. 15",
    "   *     ................. 16", "   *     ................. 17",
    "circle . ................. 20", "circle - ................. 21",
    "circle | ................. 22", "circle + ................. 23",
    "square   ..................40", "circle   ....... other values"};
}  // namespace

void ssymbolsize(float& value, const int& inter) {
    if (inter == 2 || inter == 3) {
        value = plt2blk.symbsize;
    } else if (inter == 4 || inter == 5) {
        // This is the full width in cm: ussymbol halves it, so 0.4 gives a circle of radius 0.2
        // cm.
        value = 0.4f;
        if (inter == 5) {
            submenuhead(kSsymbolsize);
            realline("INITIALISING SYMBOL SIZE (cm) =", value);
        }
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kSsymbolsize);
        if (iocom.lwito1(2)) {
            say_dashes();
            say("SYMBOL SIZE (cm):");
            say_dashes();
            realline("currently stored size =", plt2blk.symbsize);
            realline("ready to  store  size =", value);
            menutail();
        }
        // The question stands outside the lwito1 test, so it is asked even when the menu text is
        // not shown; value is both the default and the destination.
        int ierr = 0;
        inrealdef(value, "symbol size in cm", value, ierr);
    }
    if (inter >= 0 && inter <= 5)
        plt2blk.symbsize = value;
    else
        noaction_box(kSsymbolsize, inter, 6);
}

void ssymboltype(int& value, const int& inter) {
    if (inter == 2 || inter == 3) {
        value = plt2blk.symbtype;
    } else if (inter == 4 || inter == 5) {
        // Type 1 has no shape of its own in ussymbol and so draws the open circle; -1 would be the
        // filled one.
        value = 1;
        if (inter == 5) {
            submenuhead(kSsymboltype);
            intline("INITIALISING SYMBOL TYPE =", value, 4);
        }
    }
    if (even(inter)) {
        if (inter != 102) submenuhead(kSsymboltype);
        if (iocom.lwito1(2)) {
            if (inter != 102) {
                say_dashes();
                say("SYMBOL TYPE:");
                say(" Negative number => filled symbol");
                say(" N.B. Symbols also depend on");
                say("      polygon & line attributes");
                say_dashes();
                if (inter != 200) {
                    intline("currently stored type =", plt2blk.symbtype, 4);
                    intline("ready to  store  type =", value, 4);
                } else {
                    intline("ready to set type =", value, 4);
                }
                say_dashes();
                say("Symbol type ... symbol number");
            }
            for (const char* line : kSymbolTable) say(line);
            // Having printed the table, mode 102 ends before the prompt and the store, so a caller
            // such as symbol_menu can place the list inside its own menu.
            if (inter == 102) return;
            menutail();
        }
        int ierr = 0;
        inintegdef(value, "symbol number", value, ierr);
    }
    // Mode 200 passes both branches silently: the edited type goes back through the argument only.
    if (inter >= 0 && inter <= 5)
        plt2blk.symbtype = value;
    else if (inter != 200)
        noaction_box(kSsymboltype, inter, 4);
}

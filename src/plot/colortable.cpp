// The colour table: the whole table (scolortable), the number of colours (scolornb) and one
// entry (scolorrgb), with their menus.
#include "colortable.h"

#include <string>

#include "attrset.h"
#include "colorfile.h"
#include "dialogs.h"
#include "plotout.h"
#include "plotrec.h"
#include "rangecheck.h"

namespace {
const idtriple kScolortable{"scolortable", " 1.3", "10-05-2009"};
const idtriple kScolornb{"scolornb   ", " 1.3", "12-07-2001"};
const idtriple kScolorrgb{"scolorrgb  ", " 2.1", "16-03-2009"};

struct colour_row {
    const char* name;
    float red, green, blue;
};

// The default table: white background and 12 colours (percent).
const colour_row kDefaultTable[kNcolmax + 1] = {
    {"White-bkg", 100, 100, 100}, {"Black", 0, 0, 0},     {"Red", 50, 0, 0},
    {"Green", 0, 50, 0},          {"Blue", 0, 0, 50},     {"Cyan", 0, 50, 50},
    {"Magenta", 50, 0, 50},       {"Yellow", 50, 50, 0},  {"Grey20", 80, 80, 80},
    {"Grey30", 70, 70, 70},       {"Grey40", 60, 60, 60}, {"Grey50", 50, 50, 50},
    {"Grey70", 30, 30, 30}};

// Writes one entry across two records, the percentages in plt2blk and the name in pltcharblk. The
// index is not checked here: callers must pass 0..kNcolmax.
void store_entry(int i, ctext name, float r, float g, float b) {
    plt2blk.red[i] = r;
    plt2blk.green[i] = g;
    plt2blk.blue[i] = b;
    pltcharblk.colornam[i] = name;
}

// One cell of a colour row: a blank, the value with one decimal in 6 characters, a blank, "|".
std::string cell(float v) { return " " + ff(v, 6, 1) + " |"; }
// Widths must agree with cell: three cells of 9 characters make 27, the same as this heading, so
// the columns line up.
std::string head_cells() {
    return " " + rjust("red%", 6) + " | " + rjust("green%", 6) + " | " + rjust("blue%", 6) + " |";
}

// The end of an entry menu: its cancel and update lines, the frame's close and the choice.
int cancel_or_update() {
    say("CANCEL AND EXIT ...............98");
    say("UPDATE AND EXIT ...............99");
    menutail();
    return menu_choice();
}

// The number-of-colours menu on the working number n; false when cancelled (98).
bool colour_number_menu(int& n) {
    // Redraws until 98 or 99; another answer just shows the menu again. Only the working number n
    // changes here, and scolornb stores it after a true return. After a cancel the caller's n
    // keeps what was typed.
    for (;;) {
        submenuhead(kScolornb);
        say("SETTING THE NUMBER OF COLORS:");
        say_dashes();
        intline("max nb of colors ................", kNcolmax, 3);
        intline("current nb of colors ............", plt2blk.ncolor, 3);
        intline("new nb of colors to apply .....10", n, 3);
        say_dashes();
        const int choice = cancel_or_update();
        int ierr = 0;
        if (choice == 98) return false;
        if (choice == 99) return true;
        if (choice == 10) {
            // These limits matter because scolornb makes its own range check before the menu and
            // does not repeat it afterwards.
            const int lo = 1, hi = kNcolmax;
            inintegvindef(n, "new nb of colors", n, lo, hi, ierr);
        }
    }
}

// The one-colour menu on the working entry; false when cancelled (98).
bool one_colour_menu(int& index, vtext name, float& r, float& g, float& b) {
    for (;;) {
        // Taken afresh on each pass, since choice 10 can change index: the "current" lines then
        // show the newly chosen entry, while the working name and percentages stay as they were.
        // This allows a colour to be carried over to another entry.
        const int i = index;
        submenuhead(kScolorrgb);
        say("SETTING RGB COLORS:");
        say_dashes();
        say("max nb of colors ................ " + std::to_string(kNcolmax));
        say("current nb of colors ............ " + std::to_string(plt2blk.ncolor));
        say("color index ...................10 " + std::to_string(i));
        say("current color name .............. " + pltcharblk.colornam[i].str());
        say("new    color  name ............20 " + ctext(name).str());
        say_dashes();
        say(std::string(8, ' ') + "|" + head_cells());
        say(rjust("current", 8) + "|" + cell(plt2blk.red[i]) + cell(plt2blk.green[i]) +
            cell(plt2blk.blue[i]));
        say(rjust("new", 8) + "|" + cell(r) + cell(g) + cell(b));
        say_dashes();
        say("modify rgb setting ............30");
        const int choice = cancel_or_update();
        int ierr = 0;
        if (choice == 98) return false;
        if (choice == 99) return true;
        // With no colours the range 1..ncolor would be empty. The background, entry 0, cannot be
        // chosen here, but the table menu can open this menu on it.
        if (choice == 10 && plt2blk.ncolor >= 1) {
            const int lo = 1, hi = plt2blk.ncolor;
            inintegvindef(index, "new color index", index, lo, hi, ierr);
        } else if (choice == 20) {
            // The default is a separate copy because name itself is the variable being entered.
            const std::string def_name = ctext(name).str();
            inchardef(name, "new color name", def_name, ierr);
        } else if (choice == 30) {
            const float lo = 0.0f, hi = 100.0f;
            inrealvindef(r, "red component (%)", r, lo, hi, ierr);
            inrealvindef(g, "green component (%)", g, lo, hi, ierr);
            inrealvindef(b, "blue component (%)", b, lo, hi, ierr);
        }
    }
}

// Changes take effect as soon as the called setter or file reader returns, so 99 only leaves the
// menu and does not undo earlier choices.
void table_menu() {
    for (;;) {
        submenuhead(kScolortable);
        say("SETTING COLOR TABLE");
        say_dashes();
        intline("Current nb of colors:", plt2blk.ncolor, 4);
        say_dashes();
        say("|index|" + rjust("name", 10) + "|" + head_cells());
        for (int i = 0; i <= plt2blk.ncolor && i <= kNcolmax; ++i)
            say("| " + fi(i, 3) + " |" + rjust(pltcharblk.colornam[i].str(), 10) + "|" +
                cell(plt2blk.red[i]) + cell(plt2blk.green[i]) + cell(plt2blk.blue[i]));
        say_dashes();
        say("modify nb of colors ..........100");
        say("modify rgb color content .....200");
        say("read color table from file ...300");
        say_dashes();
        say("EXIT ..........................99");
        menutail();
        // Mode 2 makes the setters load the stored values and then show their own menu, so the
        // zeros and the blank name passed below are only placeholders.
        const int choice = menu_choice(), edit = 2;
        int ierr = 0;
        if (choice == 99) return;
        if (choice == 100) {
            int n = 0;
            scolornb(n, edit);
        } else if (choice == 200) {
            int index = 0;
            const int lo = 0, hi = plt2blk.ncolor;
            inintegvin1(index, "index of color to modify", lo, hi, ierr);
            ftext<35> name;
            float r = 0, g = 0, b = 0;
            scolorrgb(index, name, r, g, b, edit);
        } else if (choice == 300) {
            read_colortable_file();
        }
    }
}
}  // namespace

// Mode 4 loads the default table and then opens the menu, 5 only loads it, and the other even
// modes only open the menu. Other odd modes do nothing.
void scolortable(const int& inter) {
    const int mode = inter;
    if (mode == 4 || mode == 5) {
        submenuhead(kScolortable);
        say("INITIALIZING COLOR TABLE:");
        say("0   -> BKG = WHITE");
        say("1   -> FRG = BLACK");
        say("2-4 -> RGB COLORS");
        say("5-7 -> CMY COLORS");
        say("8   -> GREY 50%");
        const int silent = 1;
        int n = kNcolmax;
        // The count must be raised before the entries are stored, because scolorrgb wraps indices
        // above ncolor. With ncolor still at 4, entry 8 would become 8 % 5 = 3 and overwrite
        // Green.
        scolornb(n, silent);
        for (int i = 0; i <= kNcolmax; ++i) {
            int index = i;
            ftext<35> name(kDefaultTable[i].name);
            float r = kDefaultTable[i].red, g = kDefaultTable[i].green, b = kDefaultTable[i].blue;
            scolorrgb(index, name, r, g, b, silent);
        }
    }
    if (even(mode)) table_menu();
}

void scolornb(int& n, const int& inter) {
    const int mode = inter;
    if (mode == 2 || mode == 3) {
        n = plt2blk.ncolor;
    } else if (mode == 4 || mode == 5) {
        n = 4;
        // Stored before the menu opens, so in mode 4 the menu shows 4 as the current number, and
        // cancelling it still leaves 4 colours.
        plt2blk.ncolor = 4;
        plt2blk.colorflag = 1;
        submenuhead(kScolornb);
        intline("INITIALIZING NUMBER OF COLORS TO:", n, 3);
    } else if (n > kNcolmax || n < 1) {
        warninghead(kScolornb);
        intline("trying to set nb of color  =", n, 3);
        if (n > kNcolmax) {
            intline("max nb of color  =", kNcolmax, 3);
            n = kNcolmax;
        } else {
            say("min nb of color  = 1");
            n = 1;
        }
        intline("===> RESET nb of color =", n, 3);
        warningtail00();
    }
    // A cancelled menu returns before the store, so the stored count and the colour flag stay as
    // they were.
    if (even(mode) && !colour_number_menu(n)) return;
    plt2blk.colorflag = (n != 1) ? 1 : 0;
    if (even(mode) || mode == 5)
        say("NB of colors = " + fi(n, 3) + " " +
            (plt2blk.colorflag ? "==> Color plot" : "==> Black & White plot"));
    const int old = plt2blk.ncolor;
    // Must be stored before the setters below run, since they compare their index with
    // plt2blk.ncolor; the previous count is kept in old to detect a reduction.
    plt2blk.ncolor = n;
    if (old > n) {
        say("The nb of colors has been reduced");
        say("==> checking current set up versus new max");
        // Mode 3 makes each setter reload its stored index, correct it against the new count and
        // store it again without a menu. Going from 12 colours to 4 turns a fill index of 8 into
        // 3. The value of c on entry is not used.
        const int readback = 3;
        int c = 0;
        slinecolor(c, readback);
        sfillcolor(c, readback);
        stextcolor(c, readback);
        say("==> checking done");
    }
}

void scolorrgb(int& index, vtext name, float& red, float& green, float& blue, const int& inter) {
    const int mode = inter;
    // In modes 2 to 5 the entry comes from the table and overwrites the caller's arguments; in the
    // other modes the arguments are the new entry.
    const bool readback = mode >= 2 && mode <= 5;
    if (mode == 4 || mode == 5) {
        submenuhead(kScolorrgb);
        say("INITIALIZING RGB: 4 COLORS + BKG");
        store_entry(0, "White-bkg", 100, 100, 100);
        if (plt2blk.ncolor >= 1) store_entry(1, "Black", 0, 0, 0);
        // Red, Green and Blue are set together or not at all: with 2 or 3 colours only the
        // background and Black are reset. Entries above 4 are left alone.
        if (plt2blk.ncolor >= 4) {
            store_entry(2, "Red", 100, 0, 0);
            store_entry(3, "Green", 0, 100, 0);
            store_entry(4, "Blue", 0, 0, 100);
        }
    } else if (!readback) {
        if (index > plt2blk.ncolor) {
            warninghead(kScolorrgb);
            say("trying to set color nb = " + std::to_string(index));
            say("when nb of color  = " + std::to_string(plt2blk.ncolor));
            // Unlike the drawing colour setters, a wrapped 0 is kept, because the background is an
            // entry too: with 4 colours, 7 gives 2 and 5 gives 0.
            index = index % (plt2blk.ncolor + 1);
            say("===> RESET nb of color = " + std::to_string(index));
            warningtail00();
        } else if (index < 0) {
            warninghead(kScolorrgb);
            say("trying to set nb of color  = " + std::to_string(index));
            say("min nb of color  = 0");
            index = 1;
            say("===> RESET nb of color = " + std::to_string(index));
            warningtail00();
        }
    }
    if (index < 0 || index > kNcolmax) {
        // Only the unchecked modes can get here: refuse an index outside the table.
        warninghead(kScolorrgb);
        say("trying to use color nb = " + std::to_string(index));
        say("color nb must be in [0,12]");
        say("===> NO ACTION");
        warningtail00();
        return;
    }
    // Runs after the defaults of modes 4 and 5 are stored, so those modes hand back the fresh
    // entry when index is among the ones reset.
    if (readback) {
        red = plt2blk.red[index];
        green = plt2blk.green[index];
        blue = plt2blk.blue[index];
        name.assign(pltcharblk.colornam[index]);
    } else {
        const float lo = 0.0f, hi = 100.0f;
        const int warn = 0;
        int ierr = 0;
        // Only percentages supplied by the caller go through this check against 0..100; values
        // read back from the table skip it.
        crevin2("red (%)", red, lo, hi, kScolorrgb.name, warn, ierr);
        crevin2("green (%)", green, lo, hi, kScolorrgb.name, warn, ierr);
        crevin2("blue (%)", blue, lo, hi, kScolorrgb.name, warn, ierr);
    }
    // The menu may change index, so the store below goes to the entry chosen last. Cancelling
    // skips the store, but the caller's arguments keep the edits.
    if (even(mode) && !one_colour_menu(index, name, red, green, blue)) return;
    // At most the first 8 characters of the name are stored, fewer when the text is shorter. Modes
    // 3 and 5 also pass here and write back the percentages just read.
    store_entry(index, ctext(name).span(1, name.n < 8 ? name.n : 8), red, green, blue);
}

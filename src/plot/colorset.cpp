// Setters of the line, fill and text colour indices and of the polygon fill style.
#include <string>

#include "attrset.h"
#include "dialogs.h"
#include "plotout.h"
#include "plotrec.h"

namespace {

// What tells one colour index setter from the others.
struct colour_setter {
    idtriple id;
    // Pointer to member selecting the field of plt2blk, so that one routine serves all three
    // indices.
    int plt2blk_t::*attribute;
    int fallback;              // default colour index
    const char* announcement;  // mode 5
    std::string title;         // menu title line
};

const colour_setter kFill{{"sfillcolor ", " 2.7", "16-03-2009"},
                          &plt2blk_t::fillcolor,
                          8,
                          "INITIALISING FILL COLOR TO:",
                          "     FILL COLOR"};
const colour_setter kLine{{"slinecolor ", " 2.4", "16-03-2009"},
                          &plt2blk_t::linecolor,
                          1,
                          "INITIALISING LINE COLOR TO:",
                          "     LINE COLOR"};
const colour_setter kText{{"stextcolor ", " 2.4", "16-03-2009"},
                          &plt2blk_t::txtcolor,
                          1,
                          "INITIALISING TEXT COLOR TO:",
                          padded("TEXT COLOR", 43)};

// Start value, range check against ncolor, menu and store of one colour index setter.
void set_colour(const colour_setter& s, int& value, int inter) {
    // A reference into the shared record: it keeps the old index until the end, so the menu can
    // show the current and the new value side by side.
    int& stored = plt2blk.*s.attribute;
    const int ncolor = plt2blk.ncolor;
    // Modes 2 and 3 start from the stored index, 4 and 5 from the default; otherwise the caller's
    // value is used. Of the modes 0 to 5, the even ones also open the menu.
    if (inter == 2 || inter == 3) {
        value = stored;
    } else if (inter == 4 || inter == 5) {
        value = s.fallback;
        if (inter == 5) {
            submenuhead(s.id);
            say(std::string(s.announcement) + " " + pltcharblk.colornam[s.fallback].str());
        }
    }
    // Checked whatever the source of the value, so a stored or default index is corrected too when
    // ncolor has become smaller. With 4 colours the fill default 8 becomes 8 % 5 = 3.
    if (value > ncolor) {
        warninghead(s.id);
        intline("trying to set color nb =", value, 6);
        intline("when max color nb      =", ncolor, 6);
        // Wraps into 0..ncolor, then moves 0 to 1 so that a wrapped index does not land on the
        // background: with ncolor = 12, 15 gives 2 and 13 gives 0, hence 1. An index given as 0 is
        // in range and stays 0.
        value = value % (ncolor + 1);
        if (value == 0) value = 1;
        intline("===> RESET color nb    =", value, 6);
        warningtail00();
    } else if (value < 0) {
        warninghead(s.id);
        intline("trying to set color nb =", value, 6);
        say("when min color nb      = 0");
        value = 1;
        intline("===> RESET color nb    =", value, 6);
        warningtail00();
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(s.id);
        say_dashes();
        say(s.title);
        say_dashes();
        intline("current value:", stored, 6);
        intline("new     value:", value, 6);
        // The second bound keeps the listing inside the name table even if ncolor were larger.
        for (int i = 0; i <= ncolor && i <= kNcolmax; ++i)
            say(pltcharblk.colornam[i].str() + std::string(17, '.') + fi(i, 3));
        menutail();
        int ierr = 0;
        const int lo = 0;
        inintegvindef(value, "your choice", value, lo, ncolor, ierr);
    }
    // An unknown mode stores nothing, though value may already have been corrected for the caller
    // by the range check.
    if (inter >= 0 && inter <= 5)
        stored = value;
    else
        noaction_box(s.id, inter, 6);
}

const idtriple kSfillstyle{"sfillstyle ", " 3.2", "16-03-2009"};

}  // namespace

void sfillcolor(int& value, const int& inter) { set_colour(kFill, value, inter); }
void slinecolor(int& value, const int& inter) { set_colour(kLine, value, inter); }
void stextcolor(int& value, const int& inter) { set_colour(kText, value, inter); }

// Follows the mode scheme of set_colour, with one difference: the range checks belong to the same
// if chain as the modes, so a style read back in modes 2 and 3 is taken as stored.
void sfillstyle(int& value, const int& inter) {
    if (inter == 2 || inter == 3) {
        value = plt2blk.fillstyle;
    } else if (inter == 4 || inter == 5) {
        value = 1;
        if (inter == 5) {
            submenuhead(kSfillstyle);
            say("INITIALISING FILL STYLE TO: filled");
        }
    } else if (value > 1) {
        warninghead(kSfillstyle);
        intline("trying to set style nb =", value, 6);
        intline("max style nb =", 1, 6);
        // Keeps the parity: 2 becomes 0 (hollow) and 3 becomes 1 (filled).
        value = value % 2;
        intline("===> RESET style nb =", value, 6);
        warningtail00();
    } else if (value < 0) {
        warninghead(kSfillstyle);
        intline("trying to set nb of style  =", value, 6);
        say("min style nb = 0");
        // Negative styles do not wrap; they all become filled.
        value = 1;
        intline("===> RESET style nb =", value, 6);
        warningtail00();
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kSfillstyle);
        say_dashes();
        say("     POLYGON FILL STYLES");
        say_dashes();
        intline("currently stored   :", plt2blk.fillstyle, 6);
        intline("suggested new value:", value, 6);
        say("hollow ....................0");
        say("filled ....................1");
        menutail();
        int ierr = 0;
        const int lo = 0, hi = 1;
        inintegvindef(value, "your choice", value, lo, hi, ierr);
    }
    // The store comes after the menu, so the menu's "currently stored" line still shows the
    // previous style.
    if (inter >= 0 && inter <= 5)
        plt2blk.fillstyle = value;
    else
        noaction_box(kSfillstyle, inter, 6);
}

// Font tables of the three flavours and the font setter stextfont.
#include "boxes.h"
#include "device.h"
#include "dialogs.h"
#include "frames.h"
#include "iocom.h"
#include "plotrec.h"
#include "pswrite.h"
#include "say.h"

namespace {

// Ties the font numbers 1 to 16 to PostScript names: psfonts_fill stores the spelling that the
// flavour needs, and stextfont chooses a number and records it. The names, macros and menu lines
// must keep the same order, because the number alone links them.
const char* const kFontNames[16] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};

// Macro names of the Compressed prologue, in font order.
const char* const kFontMacros[16] = {"HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
                                     "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};

const char* const kFontMenu[16] = {
    "Helvetica..................1", "Helvetica-Bold.............2", "Helvetica-Oblique..........3",
    "Helvetica-BoldOblique......4", "Times-Roman................5", "Times-Bold.................6",
    "Times-Italic...............7", "Times-BoldItalic...........8", "Courier....................9",
    "Courier-Bold..............10", "Courier-Oblique...........11", "Courier-BoldOblique.......12",
    "Symbol....................13", "Symbol-Bold...............14", "Symbol-Oblique............15",
    "Symbol-BoldOblique........16"};

}  // namespace

// Font 6 becomes TBP in flavour 1, /Times-Bold in flavour 2 and plain Times-Bold otherwise. The
// macro expands to the name with its slash, so the first two mean the same to PostScript.
void psfonts_fill(int flavour) {
    for (int k = 1; k <= 16; ++k) {
        std::string s;
        if (flavour == 1)
            s = kFontMacros[k - 1];
        else if (flavour == 2)
            s = std::string("/") + kFontNames[k - 1];
        else
            s = kFontNames[k - 1];
        psparams.fonts1(k) = s;
    }
}

void stextfont(int& font, const int& inter) {
    static const idtriple kId{"stextfont  ", " 8.0", "19-03-2009"};
    // The record holds 0 until a font has been set; inter 3 then ends in the warning below.
    if (inter == 2 || inter == 3) font = plt2blk.txtfont;
    if (inter == 4 || inter == 5) {
        font = 1;
        // Only the silent variant announces the default, as inter 4 shows it in the menu anyway.
        if (inter == 5) {
            submenuhead(kId);
            say("INITIALISING TEXT FONT TO: 1 = Helvetica");
        }
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kId);
        say_dashes();
        say("         TEXT FONT");
        say_dashes();
        say("present value.............. " + std::string(" ") + fi(font, 6));
        for (const char* line : kFontMenu) say(line);
        menutail();
        int ierr = 0;
        const int lo = 1, hi = 16;
        inintegvindef(font, "your choice", font, lo, hi, ierr);
    }
    // Menu input and values from the caller or the record pass the same test, so the records never
    // receive a number outside the tables here.
    if (inter >= 0 && inter <= 5 && font >= 1 && font <= 16) {
        plt2blk.txtfont = font;
        psparams.ipsfont = font;
        psstrokepath();
        return;
    }
    warninghead(kId);
    // The font is examined first: with font 20 and inter 7 only the font is named. The records
    // keep their previous font.
    if (font < 1 || font > 16)
        say("font number = " + fi(font, 6));
    else
        say("inter = " + fi(inter, 6));
    say("===> NO ACTION");
    warningtail00();
}

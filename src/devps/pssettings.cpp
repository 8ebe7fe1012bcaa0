// Settings file "vekto7_ini.txt" of the PostScript device: record, reading, safe rewriting,
// the settings table and the settings dialogue.
#include "pssettings.h"

#include <string>

#include "dialogs.h"
#include "fields.h"
#include "frames.h"
#include "iocom.h"
#include "psparams.h"
#include "say.h"
#include "units.h"

namespace {

// Entry f - 1 belongs to flavour f. The labels are padded to 20 characters so that the numbers
// listed behind them in the dialogue line up; flavour_label strips the padding for the table.
const char* const kFlavourLabel[3] = {"Compressed          ", "NeWS                ",
                                      "Illustrator v.2 = 88"};

// A logical field: optional blanks, an optional '.', then T or F (either case).
bool read_logical(ctext f, int& v) {
    int i = 0;
    while (i < f.n && f[i] == ' ') ++i;
    if (i < f.n && f[i] == '.') ++i;
    if (i >= f.n) return false;
    // This one letter decides, and whatever follows it in the field is not looked at: ".T" and "T
    // " both give 1. On a false return v keeps its old value.
    char c = f[i];
    if (c == 'T' || c == 't')
        v = 1;
    else if (c == 'F' || c == 'f')
        v = 0;
    else
        return false;
    return true;
}

// An integer field whose blanks are ignored; an all-blank field is 0.
bool read_integer(ctext f, int& v) {
    long r = 0;
    bool neg = false, sign = false, digit = false;
    for (int i = 0; i < f.n; ++i) {
        char c = f[i];
        // Blanks are skipped wherever they stand, so "1 2" reads as 12 and "- 5" as -5.
        if (c == ' ') continue;
        // A sign counts only once and only before the first digit; "5-" and "+-5" fall through to
        // the refusal below.
        if ((c == '+' || c == '-') && !sign && !digit) {
            sign = true;
            neg = c == '-';
        } else if (c >= '0' && c <= '9') {
            digit = true;
            r = r * 10 + (c - '0');
        } else {
            return false;
        }
    }
    // A lone sign is refused, while a blank field has neither sign nor digit and passes as 0.
    if (sign && !digit) return false;
    v = int(neg ? -r : r);
    return true;
}

// The label of a page layout code; an unknown code is shown as it is.
std::string layout_label(const ftext<3>& l) {
    if (l == ctext("P  ")) return "Portrait";
    if (l == ctext("LUS")) return "Landscape US Letter";
    if (l == ctext("LA4")) return "Landscape A4";
    return l.str();
}

std::string flavour_label(int f) {
    // A flavour outside 1..3 gives an empty label instead of an index outside the table.
    std::string s = f >= 1 && f <= 3 ? kFlavourLabel[f - 1] : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

pssettings_t pssettings_default() {
    pssettings_t s{};
    s.overlay = 0;
    s.ncopies = 1;
    s.layout = "P  ";
    s.flavour = 2;
    return s;
}

bool pssettings_parse(ctext record, pssettings_t& s) {
    // Read as a formatted read reads it: a record shorter than its columns is filled with blanks.
    const ftext<14> rec(record);
    pssettings_t r = s;
    // Columns 1, 4, 8 and 12 separate the fields and are skipped whatever they hold.
    const ctext f = rec;
    if (!read_logical(f.span(2, 3), r.overlay)) return false;
    if (!read_integer(f.span(5, 7), r.ncopies)) return false;
    r.layout = f.span(9, 11);
    if (!read_integer(f.span(13, 14), r.flavour)) return false;
    if (r.flavour < 1 || r.flavour > 3) r.flavour = 2;
    s = r;
    return true;
}

ftext<14> pssettings_record(const pssettings_t& s) {
    // The copies field holds 3 characters: a count beyond it is stored at its bound.
    int nc = s.ncopies < -99 ? -99 : (s.ncopies > 999 ? 999 : s.ncopies);
    int flav = s.flavour < 1 || s.flavour > 3 ? 2 : s.flavour;
    // The widths 1+2+1+3+1+3+1+2 add up to 14, with the blanks in columns 1, 4, 8 and 12 that
    // pssettings_parse skips. Changing a width here means changing the spans there.
    std::string r =
        " " + fl(s.overlay, 2) + " " + fi(nc, 3) + " " + s.layout.str() + " " + fi(flav, 2);
    return ftext<14>(r);
}

bool pssettings_read(int unit, pssettings_t& s) {
    s = pssettings_default();
    if (!ufopen(unit, kPsSettingsFile, uway::read)) return false;
    std::string line;
    bool ok = uread(unit, line) == ustat::ok && pssettings_parse(ctext(line), s);
    uclose(unit);
    if (!ok) s = pssettings_default();
    return ok;
}

bool pssettings_write(int unit, const pssettings_t& s) {
    if (!ufopen(unit, kPsSettingsFile, uway::replace)) return false;
    ftext<14> rec = pssettings_record(s);
    uwrite(unit, rec.sv());
    // pssettings_read takes only the first line, so this blank second line carries no setting.
    uwrite(unit, std::string(14, ' '));
    return ucommit(unit);
}

void pssettings_show(const pssettings_t& s) {
    submenuhead(kPsIntplinit);
    if (!iocom.lwito1(2)) return;
    say_dashes(38);
    say(">>> CURRENT VERSION : " + kPsIntplinit.version.str() + " " + "        <<<");
    say(">>> LAST MODIFIED ON: " + kPsIntplinit.date.str() + " " + "  <<<");
    say_dashes(38);
    say("         Default Settings:            ");
    say_dashes(38);
    say(std::string("Overlay ?  = ") + (s.overlay ? "Yes" : "No"));
    say("# Copies   = " + fi(s.ncopies, 3));
    say("System     = " + layout_label(s.layout));
    say("PostScript = " + flavour_label(s.flavour));
    menutail();
}

// The values in s on entry are offered as the defaults, and the answers replace them in place.
void pssettings_dialogue(pssettings_t& s) {
    int ierr = 0;
    submenuhead(kPsIntplinit);
    say("       Updating Default Settings:      ");
    say(std::string(39, '-'));
    ftext<45> q;
    q = "(dex7qt) Is this an overlay?";
    inlogicdef(s.overlay, q, s.overlay, ierr);
    q = "(dex7qt) number of copies:";
    inintegdef(s.ncopies, q, s.ncopies, ierr);
    // The menu is repeated until the answer is one of the known layouts.
    for (;;) {
        say("Page orientation...Command");
        say("Portrait.................P");
        say("Landscape US Letter....LUS");
        say("Landscape A4...........LA4");
        q = "(dex7qt) command";
        // The default is passed as a copy because s.layout itself receives the answer.
        const ftext<3> current = s.layout;
        inchardef(s.layout, q, current, ierr);
        const ftext<3>& l = s.layout;
        // Only all-capital or all-small spellings match; "Lus" is asked again.
        if (l == ctext("LUS") || l == ctext("lus")) {
            s.layout = "LUS";
        } else if (l == ctext("LA4") || l == ctext("la4")) {
            // For portrait the first letter is enough, and the code is stored in the padded form
            // that layout_label compares with.
            s.layout = "LA4";
        } else if (l[0] == 'P' || l[0] == 'p') {
            s.layout = "P  ";
        } else {
            say("Unknown command ==> Asking again");
            continue;
        }
        break;
    }
    say("choose Postscript type");
    for (int f = 1; f <= 3; ++f) say(std::string(kFlavourLabel[f - 1]) + " " + fi(f, 3));
    q = "your choice";
    const int lo = 1, hi = 3;
    inintegvindef(s.flavour, q, s.flavour, lo, hi, ierr);
}

// Colour table file reader: the number of colours, then one entry (index, red, green, blue,
// name) per colour and for the background, each applied through the colour-table setters.
#include "colorfile.h"

#include <string>
#include <vector>

#include "colortable.h"
#include "fileopen.h"
#include "plotout.h"
#include "plotrec.h"
#include "textconv.h"

namespace {
const idtriple kScolortable{"scolortable", " 1.3", "10-05-2009"};
constexpr int kColourUnit = 20;

// The file name chosen last, shown as the default when the name is asked in a prompt.
ftext<25>& colour_file_name() {
    static ftext<25> name = [] {
        ftext<25> t;
        t.blank();
        return t;
    }();
    return name;
}

void closed_line(ctext fname) { say("Input file " + trimmed(fname).str() + " is closed"); }

// Error box of a failed read: read number readno; eof tells the end of the file.
void read_failure(ctext fname, int readno, bool eof) {
    errorhead(kScolortable);
    if (eof) say("END OF FILE REACHED UNEXPECTEDLY");
    say("WHILE READING LINE NUMBER  " + fi(readno, 4));
    uclose(kColourUnit);
    closed_line(fname);
    errortail00();
}
}  // namespace

void read_colortable_file() {
    ftext<25>& fname = colour_file_name();
    const ftext<35> descr("color table input");
    const int unit = kColourUnit, ask = 0;
    opef2(fname, descr, unit, "old", ask);

    std::vector<listitem> items;
    int readno = 1;
    ustat st = list_read(unit, 1, items);
    int n = 0;
    if (st == ustat::ok && !list_int(items[0], n)) st = ustat::error;
    if (st != ustat::ok) return read_failure(fname, readno, st == ustat::eof);
    const int silent = 1;
    scolornb(n, silent);

    const int entries = plt2blk.ncolor + 1;
    for (int k = 0; k < entries; ++k) {
        ++readno;
        st = list_read(unit, 5, items);
        int index = 0;
        float r = 0, g = 0, b = 0;
        if (st == ustat::ok && !(list_int(items[0], index) && list_real(items[1], r) &&
                                 list_real(items[2], g) && list_real(items[3], b)))
            st = ustat::error;
        if (st != ustat::ok) return read_failure(fname, readno, st == ustat::eof);
        ftext<35> name(items[4].text);
        scolorrgb(index, name, r, g, b, silent);
    }

    uclose(unit);
    submenuhead(kScolortable);
    closed_line(fname);
    say("Could read up to: " + fi(kNcolmax, 4) + " DATA");
    say("Actually read   : " + fi(plt2blk.ncolor, 4) + " DATA");
    menutail();
}

// End-of-run frame, the nine end-of-run pictures and the picture printer.
#include "endframe.h"

#include <string>

#include "iocom.h"
#include "sysquery.h"
#include "textconv.h"
#include "units.h"

// Rows are measured in bytes, one per printed column, and the section sign is expanded only after
// cutting and padding. nrows must not exceed the table, since that many pointers are read; with
// zero rows just the two blank lines appear.
void showpicture(const char* const* rows, int nrows, int width, int prefix) {
    // A negative prefix counts as 0; converted to size_t it would ask for an enormous string.
    const std::string lead(size_t(prefix < 0 ? 0 : prefix), ' ');
    uwrite(iocom.iuout, lead + "  ");
    for (int r = 0; r < nrows; ++r) {
        std::string row(rows[r]);
        // Longer rows lose their right end, so width must be at least the longest row for a
        // picture to appear whole.
        if (int(row.size()) > width) row.resize(size_t(width));
        row.resize(size_t(width), ' ');
        std::string line = lead;
        for (char c : row) {
            // char may be signed, and then this byte is negative and would never equal 0xA4
            // without the cast.
            if (static_cast<unsigned char>(c) == 0xA4)
                line += "\xC2\xA7";  // section sign in UTF-8
            else
                line += c;
        }
        uwrite(iocom.iuout, line);
    }
    uwrite(iocom.iuout, lead + "  ");
}

namespace {

template <int N>
void picture(const char* const (&rows)[N], int width, int prefix = 1) {
    // N comes from the array type, so adding or removing a row in a table needs no second change.
    showpicture(rows, N, width, prefix);
}

}  // namespace

void happyface() {
    static const char* const rows[] = {
        "            &&&&&&&&&&&&",
        "        &&                &&",
        "     &&                      &&",
        "   &&                          &&",
        "  &&                            &&",
        " &&                              &&",
        " &        &&&          &&&        &",
        "&&        &&&          &&&        &&",
        "&&                                &&",
        "&&                                &&",
        "&&                                &&",
        " &     &&                  &&     &",
        " &&      &&&            &&&      &&",
        "  &&        &&&&&&&&&&&&        &&",
        "   &&                          &&",
        "     &&                      &&",
        "        &&                &&",
        "            &&&&&&&&&&&&",
    };
    // The widest rows have 36 characters, so 40 leaves four blanks at the right; with the prefix
    // of 4 each printed row is 44 characters.
    picture(rows, 40, 4);
}

void tetrakis() {
    static const char* const rows[] = {
        "",
        "                     O",
        "                   O   O",
        "                 O   O   O",
        "               O   O   O   O",
        "",
    };
    // The empty first and last rows become lines of blanks, in addition to those showpicture
    // prints around the rows.
    picture(rows, 30);
}

void tetratemple1() {
    static const char* const rows[] = {
        "",
        "                     O",
        "                  O     O",
        "               O     O     O",
        "            O     O     O     O",
        "            ===================",
        "              | |   | |   | |",
        "              | |   | |   | |",
        "              | |   | |   | |",
        "              | |   | |   | |",
        "              | |   | |   | |",
        "           =====================",
        "",
    };
    picture(rows, 35);
}

void tetratemple2() {
    static const char* const rows[] = {
        "",
        "                         O",
        "                      O /   O",
        "                   O   /       O",
        "                O     /           O",
        "               /     O           / /",
        "              /   O     O       / /",
        "             / O     O     O   / /",
        "            O     O     O     O /",
        "            ===================/",
        "              | |   | |   | | ||",
        "              | |   | |   | | ||===/",
        "              | |   | |   | |     /",
        "             /| |   | |   | |    /",
        "            / | |   | |   | |   /",
        "           /===================/",
        "           =====================",
        "",
    };
    // The widest row, the one ending in ===/, has exactly 36 characters; a smaller width would cut
    // it.
    picture(rows, 36);
}

void endfun1() {
    static const char* const rows[] = {
        "                \\|/ ____ \\|/    -     -",
        "       \\|/       @~/ ,. \\~@   o' \\,=./ `o",
        "      (o -)     /_( \\__/ )_\\     (o o)",
        "|-oo0--(_)--0oo----\\--U-/----oo0--(_)--0oo-|",
        "|                                          |",
        "|            THAT'S ALL FOLKS !            |",
        "|                                          |",
        "|------------------------------------------|",
    };
    picture(rows, 44);
}

// A magic square: each row, column and diagonal adds up to 15, as in 8 + 1 + 6 and 8 + 5 + 2.
void carmag33() {
    static const char* const rows[] = {
        "              -------------", "              | 8 | 1 | 6 |", "              |---|---|---|",
        "              | 3 | 5 | 7 |", "              |---|---|---|", "              | 4 | 9 | 2 |",
        "              -------------",
    };
    picture(rows, 30);
}

namespace {

// n copies of byte c.
std::string run(int n, char c) { return std::string(size_t(n), c); }

// Kept as one byte so that run lengths equal printed columns; the two UTF-8 bytes appear only when
// showpicture writes the row.
const char kSect = '\xA4';  // shown as the section sign

}  // namespace

void offsetnf() {
    // Each built row has the 43 characters passed as width: here 7 + 1 + 13 + 1 + 13 + 1 + 7. The
    // next rows add one to the first run and take one from the last, which moves the backslashes
    // one column right per row.
    static const std::string r7 =
        run(7, kSect) + "\\" + run(13, '#') + "\\" + run(13, '=') + "\\" + run(7, '0');
    static const std::string r8 =
        run(8, kSect) + "\\" + run(13, kSect) + "\\" + run(13, '#') + "\\" + run(6, '=');
    static const std::string r9 =
        run(9, kSect) + "\\" + run(13, kSect) + "\\" + run(13, kSect) + "\\" + run(5, '#');
    static const std::string r10 =
        run(10, kSect) + "\\" + run(13, kSect) + "\\" + run(13, kSect) + "\\" + run(4, kSect);
    // Filled on each call with pointers into the static strings, which stay valid because those
    // strings are never changed after they are built.
    const char* const rows[] = {
        "-+",
        "&&\\-------------+",
        "---\\&&&&&&&&&&&&&\\-------------+",
        "0000\\-------------\\&&&&&&&&&&&&&\\----------",
        "=====\\0000000000000\\-------------\\&&&&&&&&&",
        "######\\=============\\0000000000000\\--------",
        r7.c_str(),
        r8.c_str(),
        r9.c_str(),
        r10.c_str(),
    };
    picture(rows, 43);
}

void offsetrf() {
    static const std::string r7 =
        run(7, kSect) + "/" + run(13, '#') + "/" + run(13, '=') + "/" + run(7, '0');
    // The opposite slant to offsetnf: the first run shrinks from 7 to 4 and the last grows from 7
    // to 10, so the slashes move one column left per row and the total stays 43.
    static const std::string r8 =
        run(6, kSect) + "/" + run(13, kSect) + "/" + run(13, '#') + "/" + run(8, '=');
    static const std::string r9 =
        run(5, kSect) + "/" + run(13, kSect) + "/" + run(13, kSect) + "/" + run(9, '#');
    static const std::string r10 =
        run(4, kSect) + "/" + run(13, kSect) + "/" + run(13, kSect) + "/" + run(10, kSect);
    const char* const rows[] = {
        "-------------+",
        "&&&&&&&&&&&&/-------------+",
        "-----------/&&&&&&&&&&&&&/-------------+",
        "0000000000/-------------/&&&&&&&&&&&&&/----",
        "=========/0000000000000/-------------/&&&&&",
        "########/=============/0000000000000/------",
        r7.c_str(),
        r8.c_str(),
        r9.c_str(),
        r10.c_str(),
    };
    picture(rows, 43);
}

// The five words read the same across and down, and the last row is the first one reversed, so a
// letter cannot be changed alone.
void sator() {
    static const char* const rows[] = {
        "                 S A T O R", "                 A R E P O", "                 T E N E T",
        "                 O P E R A", "                 R O T A S",
    };
    picture(rows, 30);
}

void maintail(ctext name, ctext version, ctext date) {
    ftext<8> t;
    // Taken once, so the printed time and the picture chosen below come from the same moment.
    c8time(t);
    int first = 0, last = 0;
    textlen(first, last, name);
    const std::string at43(43, '@');
    uwrite(iocom.iuout, " " + at43);
    uwrite(iocom.iuout, " @ PROGRAM " + name.span(first, last).str());
    uwrite(iocom.iuout, " @ Version: " + version.str());
    uwrite(iocom.iuout, " @ EXECUTION TERMINATED AT: " + t.str());
    uwrite(iocom.iuout, " @" + std::string(42, '-'));
    // Position 8 is the last character, counted from 1: a time ending in 56 gives '6' and
    // tetratemple2. Ten digits share nine pictures, so 4 and 9 both print tetrakis; anything but a
    // digit falls back to endfun1.
    switch (t.at1(8)) {
        case '0': happyface(); break;
        case '1': sator(); break;
        case '2': carmag33(); break;
        case '3': endfun1(); break;
        case '4':
        case '9': tetrakis(); break;
        case '5': tetratemple1(); break;
        case '6': tetratemple2(); break;
        case '7': offsetnf(); break;
        case '8': offsetrf(); break;
        default: endfun1(); break;
    }
    uwrite(iocom.iuout, " " + at43);
}

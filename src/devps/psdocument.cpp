// The plot file's document frame: opening with the document start, page breaks, the closing
// dialogue, the document end, and the finisher that closes the file when the run ends early.
#include <cstring>
#include <string>

#include "boxes.h"
#include "device.h"
#include "dialogs.h"
#include "fileopen.h"
#include "frames.h"
#include "iocom.h"
#include "plotrec.h"
#include "pssettings.h"
#include "pswrite.h"
#include "runend.h"
#include "say.h"
#include "settingslost.h"

namespace {

// Frames a plot as a PostScript document in one of three flavours. intplinit settles the settings,
// opens the file and writes the start; intnewpage separates pages; intplend asks for Return and
// has psend write the end and close. They share the unit, flavour, layout and page number in
// psparams, so intplinit must come first. While the plot is open, a finisher registered for the
// end of the run stands in for intplend.
const char* const kMacros[42] = {"/L {lineto} def",
                                 "/D {rlineto} def",
                                 "/M {moveto} def",
                                 "/G {rmoveto} def",
                                 "/slw {setlinewidth} def",
                                 "/stg {setgray} def",
                                 "/sym {findfont exch scalefont setfont} def",
                                 "/HPP {/Helvetica} def",
                                 "/HBP {/Helvetica-Bold} def",
                                 "/HPI {/Helvetica-Oblique} def",
                                 "/HBI {/Helvetica-BoldOblique} def",
                                 "/TPP {/Times-Roman}def",
                                 "/TBP {/Times-Bold} def",
                                 "/TPI {/Times-Italic} def",
                                 "/TBI {/Times-BoldItalic} def",
                                 "/CPP {/Courier} def",
                                 "/CBP {/Courier-Bold} def",
                                 "/CPI {/Courier-Oblique} def",
                                 "/CBI {/Courier-BoldOblique} def",
                                 "/SPP {/Symbol} def",
                                 "/SBP {/Symbol-Bold} def",
                                 "/SPI {/Symbol-Oblique} def",
                                 "/SBI {/Symbol-BoldOblique} def",
                                 "/np {newpath} def",
                                 "/sk {stroke} def",
                                 "/cp {closepath} def",
                                 "/gs {gsave} def",
                                 "/gr {grestore} def",
                                 "/dot {sk arc gs stg fill gr sk} def",
                                 "/dotf {sk arc gs stg fill gr np} def",
                                 "/bx {3 {D} repeat cp gs stg fill gr sk} def",
                                 "/bxf {3 {D} repeat cp gs stg fill gr np} def",
                                 "/rect {3 {L} repeat cp gs stg fill gr sk} def",
                                 "/rectf {3 {L} repeat cp gs stg fill gr np} def",
                                 "/tri {D D cp gs stg fill gr sk} def",
                                 "/trif {D D cp gs stg fill gr np} def",
                                 "/pie {sk M arc cp gs stg fill gr sk} def",
                                 "/x {D G D sk} def",
                                 "/R {rotate} def",
                                 "/sl {dup stringwidth pop} def",
                                 "/sh {show} def",
                                 "/sd {setdash} def"};

const char* const kIllustratorHead[] = {"%%DocumentProcessColors: Black",
                                        "%%DocumentFonts: Helvetica",
                                        "%%DocumentProcSets: Adobe_packedarray 1.0 0",
                                        "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
                                        "%%DocumentProcSets: Adobe_cshow 1.1 0",
                                        "%%DocumentProcSets: Adobe_customcolor 1.0 0",
                                        "%%DocumentProcSets: Adobe_Illustrator881 1.19 0"};

// Kept apart from kIllustratorHead because the bounding box is written between the two: it is a
// header comment and has to precede the EndComments line here.
const char* const kIllustratorSetup[] = {"%AI3_IncludePlacedImages",
                                         "%%TemplateBox:297.5 421 297.5 421",
                                         "%%TileBox: 10 10 585 832",
                                         "%%DocumentPreview: None",
                                         "%%EndComments",
                                         "%%EndProlog",
                                         "%%BeginSetup",
                                         "Adobe_cshow /initialize get exec",
                                         "Adobe_customcolor /initialize get exec",
                                         "Adobe_Illustrator881 /initialize get exec",
                                         "%%EndSetup"};

// The three sets initialised in the setup are terminated in reverse order.
const char* const kIllustratorEnd[] = {"%%PageTrailer",
                                       "%%Trailer",
                                       "Adobe_Illustrator881 /terminate get exec",
                                       "Adobe_customcolor /terminate get exec",
                                       "Adobe_cshow /terminate get exec",
                                       "Adobe_packedarray /terminate get exec",
                                       "%%EOF"};

// Layout codes are compared at their full three characters, so portrait needs its two blanks. A
// plot with another code gets neither a bounding box nor a rotation.
bool known_layout() {
    const ftext<3>& l = psparams.cpslayout;
    return l == ctext("P  ") || l == ctext("LUS") || l == ctext("LA4");
}

void bounding_box() {
    if (known_layout()) psput("%%BoundingBox: 0 0 595 842");
}

// The origin moves across the sheet before the turn, so a point (x, y) lands at (595 - y, x) for
// LA4: (100, 50) goes to (545, 100). With the two operations swapped the drawing would leave the
// sheet. Portrait needs no line.
void landscape() {
    if (psparams.cpslayout == ctext("LUS")) psput(" 612 0 translate 90 rotate");
    if (psparams.cpslayout == ctext("LA4")) psput(" 595 0 translate 90 rotate");
}

void page_comment() {
    psline l;
    // The same number serves as page label and as ordinal, since pages are counted from 1 without
    // gaps.
    l.put("%%Page: ").i(3, psparams.ipspage).ch(' ').i(3, psparams.ipspage).write();
}

// The document start of the flavour, layout, overlay setting and copies. An overlay in flavour 1
// or 2 is a fragment without header, to be drawn onto the body of another plot of its flavour.
void document_start(const pssettings_t& s, ctext title) {
    const int f = psparams.ipstype;
    // The early return also skips rotation, colour and page comment. Flavour 3 ignores the overlay
    // setting and gets its full header.
    if (s.overlay && (f == 1 || f == 2)) {
        psput("% Ready to go");
        return;
    }
    if (f == 1) {
        psput("%!");
        // The page count is unknown until the plot ends, so it is deferred to the trailer, where
        // document_end writes it.
        psput("%%Pages: (atend)");
        bounding_box();
        psput("%% Define macros etc");
        // The macros have to stand before any drawing, because the flavour 1 font names from
        // psfonts_fill are macros defined here.
        for (const char* m : kMacros) psput(m);
        psput("% Initialize coordinate system and scales");
        if (s.ncopies > 1) {
            // Right-aligned in 3 columns, but kept apart from the name for 100 copies and more
            // ("/#copies100" would be another name).
            psline l;
            l.put(" /#copies");
            if (s.ncopies >= 100) l.ch(' ');
            l.i(3, s.ncopies).put(" def").write();
        }
        landscape();
        psrgbcolor(-1);
        psput("% Ready to go");
        page_comment();
    } else if (f == 2) {
        psput("%!");
        psput("% Initialize coordinate system and scales");
        psput("%%Pages: (atend)");
        bounding_box();
        landscape();
        psrgbcolor(-1);
        psput("% Ready to go");
        page_comment();
    } else if (f == 3) {
        psput("%!PS-Adobe-2.0 EPSF-1.2");
        psline t;
        t.put("%%Title: ").printable(title).write();
        for (const char* h : kIllustratorHead) psput(h);
        bounding_box();
        for (const char* h : kIllustratorSetup) psput(h);
        landscape();
        psline g;
        // In Illustrator's operators G sets the grey of strokes and g that of fills; 0 is black.
        g.f(5, 2, 0.0f).put(" G").write();
        psline gf;
        gf.f(5, 2, 0.0f).put(" g").write();
        psrgbcolor(-1);
    }
}

// The lines of the document end (stroke, last page, trailer).
void document_end() {
    // Comes first because showpage puts out only what has been painted; a path still open would be
    // missing from the last page.
    psstrokepath();
    const int f = psparams.ipstype;
    if (f == 1 || f == 2) {
        psput("showpage");
        psput("%%End Page");
        psput("%%Trailer");
        psline l;
        // ipspage starts at 1 and grows by one per page break, so at the end it is the total: two
        // calls of intnewpage give 3.
        l.put("%%Pages: ").i(3, psparams.ipspage).write();
        psput("%%EOF");
    } else if (f == 3) {
        for (const char* e : kIllustratorEnd) psput(e);
    }
}

// Error box: the plot file named by path could not be written completely, so it is not saved
// (an earlier file of that name stays as it was), or, when kept names a file, the whole plot
// could not replace it and is kept in that file.
void write_failure_box(const std::string& path, const ukept& kept = {}) {
    errorhead("psend      ", " 8.0", "19-03-2009");
    say("Could not write the PostScript plot file");
    say(path);
    if (kept.path.empty()) {
        say("===> THE PLOT FILE IS NOT SAVED");
    } else {
        say(std::strerror(kept.error));
        say("===> THE PLOT IS KEPT IN");
        say(kept.path);
    }
    errortail00();
}

// Closes the plot file; true when everything written reached it. A failure is noted for the
// run's end, as one line on standard error, and with report also shown in an error box.
bool close_plot_file(bool report) {
    const int unit = psparams.ipsunit;
    if (!uisopen(unit)) return true;
    const std::string path = upath(unit);
    ukept kept;
    const bool ok = uclose(unit, &kept);
    if (!ok) {
        if (report) write_failure_box(path, kept);
        if (kept.path.empty())
            endrun_note_lost("could not write the PostScript plot file " + path +
                             "; the plot is not saved");
        else
            endrun_note_lost("could not write the PostScript plot file " + path + " (" +
                             std::strerror(kept.error) + "); the plot is kept in " + kept.path);
    }
    return ok;
}

// Finishes and closes the plot file when the run ends while it is open; asks nothing.
void finish_at_run_end() {
    // Needs no arguments, as the unit, flavour and page count are all in psparams; this lets it
    // serve as a callback.
    document_end();
    close_plot_file(false);
}

}  // namespace

void intplinit(vtext name, const int& mode) {
    psparams.ipsunit = kPsUnit;
    pssettings_t s;
    const bool was_read = pssettings_read(psparams.ipsunit, s);
    psparams.cpslayout = s.layout;
    psparams.ipstype = s.flavour;
    pssettings_show(s);
    int ierr = 0, usedef = 0;
    const int yes = 1;
    inlogicdef(usedef, ftext<45>("(dex7qt) Use default settings ?"), yes, ierr);
    if (!usedef) pssettings_dialogue(s);
    psparams.cpslayout = s.layout;
    psparams.ipstype = s.flavour;
    if (!(usedef && was_read)) {
        if (pssettings_write(psparams.ipsunit, s)) {
            submenuhead(kPsIntplinit);
            say("vekto7_ini.txt updated or created");
            menutail();
        } else {
            settings_not_saved(kPsIntplinit, "vekto7_ini.txt");
        }
    }
    const int flag = mode % 2;
    opef2(name, ftext<45>("postcript plot"), psparams.ipsunit, "unknown", flag);
    psparams.ipspage = 1;
    psparams.ipspath = 0;
    psdevstate.failshown = 0;
    psfonts_fill(psparams.ipstype);
    atrunend(finish_at_run_end);
    document_start(s, name);
}

void intnewpage() {
    psstrokepath();
    // showpage resets the graphics state, including the landscape rotation, line width and font.
    // The gsave before it and the grestore below carry that state over to the new page.
    psput("gsave showpage");
    psput("%%End Page");
    psput("grestore");
    // Raised before page_comment, which announces the page that begins: the first break writes
    // number 2.
    psparams.ipspage += 1;
    page_comment();
    // Checked at each page break so that a long plot reports trouble early, but only once. Drawing
    // goes on, and psend reports a failed close regardless of this flag.
    if (!psdevstate.failshown && ufailed(psparams.ipsunit)) {
        psdevstate.failshown = 1;
        write_failure_box(upath(psparams.ipsunit));
    }
}

void psend() {
    document_end();
    // Kept in the record because intplend chooses its closing message from it.
    psdevstate.closedok = close_plot_file(true) ? 1 : 0;
}

void intplend() {
    submenuhead("plend      ", " 5.0", "20-03-2009");
    if (iocom.lwito1(2)) say("Ready to close the PostScript plot file");
    ftext<1> reply;
    int ierr = 0;
    inchar1(reply, "CR = Return to close the PostScript file", ierr);
    // Removed only after the prompt, so a run that ends while waiting for Return still finishes
    // the file, and before psend, so that the document end is not written twice.
    atrunend_remove(finish_at_run_end);
    psend();
    say(psdevstate.closedok ? "The PostScript plot file is closed"
                            : "The PostScript plot file is not saved");
    menutail();
}

void scm2de() {
    plt1blk.cmtodelen = kPsPointsPerCm;
    for (int k = 1; k <= kNsub; ++k) {
        plt1blk.cm0tode1(1, k) = 0.0f;
        plt1blk.cm0tode1(2, k) = 0.0f;
    }
    plt1blk.cmtode1(1, 1) = plt1blk.cmtodelen;
    plt1blk.cmtode1(2, 2) = plt1blk.cmtodelen;
    plt1blk.cmtode1(1, 2) = 0.0f;
    plt1blk.cmtode1(2, 1) = 0.0f;
}

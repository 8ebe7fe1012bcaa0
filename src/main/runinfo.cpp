// Run information: registration, the start-up banner, the code settings and the plot annotation.
#include "runinfo.h"

#include <string>

#include "attrset.h"
#include "boxes.h"
#include "dialogs.h"
#include "drawline.h"
#include "fields.h"
#include "frames.h"
#include "runend.h"
#include "say.h"
#include "sysquery.h"
#include "textconv.h"
#include "units.h"

namespace {

const char kAts[] = "@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@";
const char kAtDash[] = "@------------------------------------------";

std::string trim(ctext text) { return trimmed(text).str(); }

// Pieces of a banner line, each after one blank.
void banner_line(const std::string& a, const std::string& b = std::string()) {
    // An empty second piece prints the label alone, so a blank field leaves no trailing blank.
    say(b.empty() ? a : a + " " + b);
}

}  // namespace

// The start-up values exactly fill their fields: "tavernolisk" takes all 11 characters of
// routname[0] and "11.5" all 4 of routvers[0], so a longer name or version needs wider fields.
// This must run before progheadxq2 and cmplotruninfo2, which read what it stores.
void smaininfo2(ctext name, ctext version, ctext date) {
    runinfo2com.rilevel = 1;
    runinfo2com.routname[0] = name;
    runinfo2com.routvers[0] = version;
    runinfo2com.routdate[0] = date;
    runinfo2com.ricmnd = 0;
    int code = 0;
    // Mode 5 ignores the value passed in and stores code 0, so a banner printed right after
    // registration shows the user and host.
    swpinfo(code, 5);
    username(runinfo2com.riuser);
    hostname(runinfo2com.rihost);
    osversion(runinfo2com.rios);
    hardinfo(runinfo2com.ricpu);
}

void progheadxq2() {
    runinfo2com_t& ri = runinfo2com;
    // Date and time go into the shared record, where cmplotruninfo2 later overwrites them with the
    // time of each annotation.
    c10date(ri.ridate);
    c8time(ri.ritime);
    banner_line(kAts);
    banner_line("@");
    banner_line("@       MAIN PROGRAM:", trim(ri.routname[0]));
    banner_line("@            Version:", trim(ri.routvers[0]));
    banner_line("@               Date:", ri.routdate[0].str());
    banner_line("@");
    banner_line(kAtDash);
    banner_line("@    Starting on " + ri.ridate.str() + " at", ri.ritime.str());
    if (ri.ricode == 0 || ri.ricode == 1) {
        banner_line("@   User:", trim(ri.riuser));
        banner_line("@   Host:", trim(ri.rihost));
    }
    banner_line("@ System:", trim(ri.rios));
    banner_line("@    CPU:", trim(ri.ricpu));
    banner_line(kAtDash);
    banner_line("@ Stereonets of structural geology:");
    banner_line("@ Wulff and Schmidt projections of axes,");
    banner_line("@ planes, slip vectors and small circles.");
    banner_line("@ Free software, without any warranty.");
    banner_line("@ Report of any problem is appreciated ");
    banner_line(kAtDash);
    banner_line("@         HIT RETURN TO CONTINUE");
    banner_line(kAts);
    std::string reply;
    ureadline(iocom.iuin, reply);
}

// The mode picks where the code comes from and whether the user is asked. Modes 0 and 1 take the
// caller's value, 2 and 3 the stored one, 4 and 5 the default 0; the even modes then ask. Mode 3
// therefore just hands the stored code back.
void swpinfo(int& code, const int& inter) {
    static const idtriple kId{"swpinfo    ", " 1.0", "2012-04-24"};
    if (inter == 0 || inter == 1) {
        // A caller's value outside the range, such as 7, is replaced by 0 with a warning, so it
        // never reaches the record.
        if (code < 0 || code > 3) {
            warninghead(kId);
            say("RUN INFO CODE OUT OF RANGE:");
            say(" run info code = " + fi(code, 5));
            say(" min = " + fi(0, 5));
            say(" max = " + fi(3, 5));
            code = 0;
            say("==> RESET run info code = " + fi(code, 5));
            warningtail00();
        }
    } else if (inter == 2 || inter == 3) {
        code = runinfo2com.ricode;
    } else if (inter == 4 || inter == 5) {
        code = 0;
        if (inter == 5) {
            submenuhead(kId);
            say("INITIALISING RUN INFO");
        }
    }
    if (inter == 0 || inter == 2 || inter == 4) {
        submenuhead(kId);
        say_dashes();
        say("   RUN INFORMATION TO WRITE AND PLOT");
        say_dashes();
        say("run info code current value = " + fi(code, 5));
        say("date+user+host+os+hardw+main+subr+cmnd...0");
        say("date+user+host+os+hardw+main+subr     ...1");
        say("date          +os+hardw+main+subr+cmnd...2");
        say("date          +os+hardw+main+subr     ...3");
        menutail();
        int ierr = 0;
        inintegvindef(code, "run info code", code, 0, 3, ierr);
    }
    // Modes 0 to 5 all end by storing the code; with another mode both the record and the caller's
    // value stay unchanged.
    if (inter >= 0 && inter <= 5) {
        runinfo2com.ricode = code;
    } else {
        warninghead(kId);
        say("inter = " + fi(inter, 5));
        say("===> NO ACTION");
        warningtail00();
    }
}

void scmndinfo(const int& icmnd) { runinfo2com.ricmnd = icmnd; }

void cmplotruninfo2(const float& x, const float& y) {
    static const idtriple kId{"cmplotrunin", " 2.3", "2012-04-24"};
    constexpr int kWidth = 60;
    runinfo2com_t& ri = runinfo2com;

    float height = 0.0f;
    stextsize(height, 3);
    float half = 0.5f * height;
    stextsize(half, 1);
    const float step = 1.5f * half;
    const float xl = x;
    float yl = y;

    c10date(ri.ridate);
    c8time(ri.ritime);

    auto draw = [&](const std::string& text) {
        const ftext<kWidth> line(text);
        cmtext2(xl, yl, line);
        yl = yl - step;
    };

    draw("Run on " + ri.ridate.str() + " at " + ri.ritime.str());
    if (ri.ricode == 0 || ri.ricode == 1) draw("by " + trim(ri.riuser) + " on " + trim(ri.rihost));
    draw("System : " + trim(ri.rios) + " " + trim(ri.ricpu));

    std::string pending;
    // Fills lines greedily: a head of 55 characters and a piece of 10 exceed 60, so the head is
    // drawn and the piece starts the next line.
    auto add = [&](const std::string& piece) {
        std::string head = trim(pending);
        if (head.size() + piece.size() <= size_t(kWidth)) {
            pending = head + piece;
        } else {
            draw(pending);
            pending = piece;
        }
    };
    auto level = [&](int i) { return trim(ri.routname[i - 1]) + "_" + trim(ri.routvers[i - 1]); };

    // The level is 0 after program_reset until smaininfo2 runs again; an annotation drawn then
    // carries an error text in place of the routine names.
    if (ri.rilevel < 1) {
        errorhead(kId);
        say("Current routine level = " + fi(ri.rilevel, 4));
        say("Can store up to level = " + fi(3, 4));
        say("=> No program information");
        errortail00();
        pending = "*** program information ERROR : routine level < 1 ***";
    } else {
        pending = level(1);
        // Three levels have storage. With 5 registered, the loop stops at level 2 and the line
        // ends in level 3 and "-> x" for the deeper ones; with exactly 3, the loop adds them all.
        const int last = ri.rilevel > 3 ? 2 : ri.rilevel;
        for (int i = 2; i <= last; ++i) add(" -> " + level(i));
        if (ri.rilevel > 3) {
            add(" -> " + level(3) + " -> x");
            warninghead(kId);
            say("Current subroutine level     = " + fi(ri.rilevel - 1, 4));
            say("Information only up to level = " + fi(2, 4));
            warningtail00();
        }
        if (ri.ricode == 0 || ri.ricode == 2) add(" Command = " + trim(fi(ri.ricmnd, 4)));
    }
    // The last line is still waiting in pending, since add draws a line just when the next piece
    // does not fit.
    draw(pending);
    stextsize(height, 1);
}

// The main program: start-up, the main menu, settings, plot life cycle, drawing and quitting.
#include "tavernolisk.h"

#include <string>

#include "anglerad.h"
#include "attrset.h"
#include "axsymbols.h"
#include "circles.h"
#include "colortable.h"
#include "dialogs.h"
#include "endframe.h"
#include "fields.h"
#include "floattoint.h"
#include "frames.h"
#include "iocom.h"
#include "plotlife.h"
#include "projection.h"
#include "runend.h"
#include "runinfo.h"
#include "say.h"
#include "stereoframe.h"
#include "subplot.h"
#include "transform.h"
#include "units.h"

namespace {

const char kName[] = "tavernolisk";
const char kVersion[] = "11.5";
const char kDate[] = "2012-05-14";

// The main program's own parameters (degrees for angles).
struct mainparams {
    ftext<50> cplotfile;     // plot file name handed to the plot opening
    ftext<16> cpltsize[3];   // labels of the plot size types
    // Must stay within 1 to 3, because print_menu uses it less one as an index into cpltsize.
    int ipltsize;            // plot size type 1..3, also the subplot of each page
    float azim, dipp, rake;  // single orientation
    float halfang;           // half angle of the single small circle
    float arcang1, arcang2;  // start and end of the small-circle arc
    int igcinc;              // step between stereonet great circles
    float gcdip1, gcdip2;    // dips of the bounding great circles
    int iscinc;              // step between stereonet small circles
    float schalf1, schalf2;  // half angles of the bounding small circles
    // Command 600 is the one drawing that depends on this; the other drawings ignore it.
    int isphere;             // 1 full sphere, 2 lower half
    int lframe;              // 1: draw the stereonet frame on each page
};

std::string real_field(float x) { return ff(x, 8, 2); }

// Angles a and a + 360 degrees give the same circle, so a loop of an integer step repeats
// itself after 360 passes: passes beyond this bound would only draw circles again.
constexpr long long kMaxPasses = 3600;

// Runs body(v) for v = first, first + step, ... as a counted loop of
// trunc((last - first + step) / step) passes, at most kMaxPasses; a zero step runs none.
template <class Body>
void int_loop(int first, int last, int step, Body body) {
    // The step comes straight from the user, and a zero would divide by zero below.
    if (step == 0) return;
    // The count is worked out in long long because the typed bounds may be far apart. From 0 to 89
    // by 5 it is 94 / 5 = 18 passes, ending at 85. A step that points away from last gives a count
    // of zero or less, so nothing runs: 0 to 180 by -5 gives -35.
    long long passes = (static_cast<long long>(last) - first + step) / step;
    if (passes > kMaxPasses) passes = kMaxPasses;
    long long v = first;
    // Each v passed to body lies between first and last and so fits an int. The increment after
    // the final pass may go beyond that range, which is why v is wider.
    for (long long i = 0; i < passes; ++i, v += step) body(static_cast<int>(v));
}

// Truncates a real toward zero into the integer range (a NaN gives 0).
int truncate_int(float x) {
    if (!(x == x)) return 0;
    if (x >= kFloatIntMax) return static_cast<int>(kFloatIntMax);
    if (x <= -kFloatIntMax) return -static_cast<int>(kFloatIntMax);
    return static_cast<int>(x);
}

void print_menu(const mainparams& m) {
    submenuhead(kName, kVersion, kDate);
    say_dashes();
    say("PLOT PARAMS");
    say_dashes();
    say("plot size = " + m.cpltsize[m.ipltsize - 1].str());
    say("open plot file ............10");
    say("Modify scale and layout ...11");
    // The line is hidden for the two other size types, but settings handles 13 whatever size is
    // selected.
    if (m.ipltsize == 1) say("Adjust scaling ............13");
    say("plot file name ............18 " + m.cplotfile.str());
    say("new page ..................19");
    say("close file = end plot .....20");
    say("set projection ............30");
    say("set axis symbol ...........40");
    say(std::string("draw frame ................41 ") + (m.lframe ? "T" : "F"));
    say("set great circle nb pts....42");
    say_dashes();
    say("PARAMETERS");
    say_dashes();
    say("SINGLE ORIENTATION:");
    say(" azimuth ..................60 " + real_field(m.azim));
    say(" dip or plunge ............61 " + real_field(m.dipp));
    say(" rake .....................62 " + real_field(m.rake));
    say("SMALL CIRCLE:");
    say(" 1/2 angle ................63 " + real_field(m.halfang));
    say(" arc angle 1 ..............64 " + real_field(m.arcang1));
    say(" arc angle 2 ..............64 " + real_field(m.arcang2));
    say("STEREONET:");
    say(" great circle increment ...70 " + fi(m.igcinc, 5));
    say(" great circle dip 1 .......71 " + real_field(m.gcdip1));
    say(" great circle dip 2 .......71 " + real_field(m.gcdip2));
    say(" small circle increment ...80 " + fi(m.iscinc, 5));
    say(" small circle 1/2 angle 1 .81 " + real_field(m.schalf1));
    say(" small circle 1/2 angle 2 .81 " + real_field(m.schalf2));
    say(" full/half sphere (1/2) ...90 " + fi(m.isphere, 5));
    say_dashes();
    say("DRAW");
    say_dashes();
    say("SINGLE ORIENTATION:");
    say(" axis  (az,dip) ..........100");
    say(" plane (az,dip) ..........200");
    say(" slip  (az,dip,rake) .....300");
    say("SMALL CIRCLE:");
    say(" Full ....................400");
    say(" Arc .....................500");
    say("STEREONET:");
    say(" Full standard ...........600");
    say(" Full polar ..............601");
    say(" quadrangle ..............602");
    say(" great circle limited ....603");
    say_dashes();
    say("QUIT .....................999");
    say("FAST QUIT ...............9999");
    menutail();
}

// The settings action of a command (nothing for other numbers).
void settings(int command, mainparams& m) {
    int ierr = 0;
    // These receive the results of dialogs whose settings are not kept in mainparams; the values
    // are dropped here.
    int scratch = 0;
    int scratch2 = 0;
    switch (command) {
        case 11:
            say_dashes();
            say("Change plot size type for...Command");
            for (int t = 1; t <= 3; ++t)
                say(m.cpltsize[t - 1].str() + " ................" + fi(t, 2));
            say_dashes();
            // The limits 1 and 3 keep the index used by print_menu valid. The new size is applied
            // by header_steps, at the next plot or page.
            inintegvindef(m.ipltsize, "command", m.ipltsize, 1, 3, ierr);
            break;
        case 13: {
            // The adjustable scaling belongs to subplot 1, so that one is selected for the dialog
            // and the user's own subplot is selected again afterwards. Without the second call,
            // drawing on an open page would go on in subplot 1.
            int one = 1;
            float x0 = 0.0f, y0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
            ssubplot(one, 1);
            sus2cm1(x0, y0, xx, xy, yx, yy, 2);
            ssubplot(m.ipltsize, 1);
            break;
        }
        case 18: {
            say("enter plot file name (character*10)");
            std::string line;
            ureadline(iocom.iuin, line);
            // The name is used at the next plinit, so changing it does not by itself open or close
            // a plot.
            m.cplotfile = line;
            break;
        }
        case 30: sspro(scratch, 2); break;
        case 40: sdspaxsymb(scratch, scratch2, 2); break;
        case 41: inlogicdef(m.lframe, "whether to draw stereo frame", m.lframe, ierr); break;
        case 42: sdspgc(scratch, 2); break;
        case 60: inrealdef(m.azim, "azimuth in degrees", m.azim, ierr); break;
        case 61: inrealdef(m.dipp, "dip or plunge in degrees", m.dipp, ierr); break;
        case 62: inrealdef(m.rake, "rake in degrees", m.rake, ierr); break;
        case 63: inrealdef(m.halfang, "cone half angle in degrees", m.halfang, ierr); break;
        case 64:
            say("Setting arc of small circle");
            say("initial & final angles from dip");
            say("NB: lower sphere in [90,270]");
            inrealdef(m.arcang1, "intial angle in degrees", m.arcang1, ierr);
            inrealdef(m.arcang2, "final angle in degrees", m.arcang2, ierr);
            break;
        case 70:
            inintegdef(m.igcinc, "great circle increments (deg & integer)", m.igcinc, ierr);
            break;
        case 71:
            say("Setting bounding great circle");
            say("initial & final dip angles");
            inrealdef(m.gcdip1, "1st great circle dip (deg)", m.gcdip1, ierr);
            inrealdef(m.gcdip2, "2nd great circle dip (deg)", m.gcdip2, ierr);
            break;
        case 80:
            inintegdef(m.iscinc, "small circle increments (deg & integer)", m.iscinc, ierr);
            break;
        case 81:
            say("Setting bounding small circle");
            say("initial & final 1/2 angles");
            inrealdef(m.schalf1, "1st small circle 1/2 angle (deg)", m.schalf1, ierr);
            inrealdef(m.schalf2, "2nd small circle 1/2 angle (deg)", m.schalf2, ierr);
            break;
        case 90:
            inintegvindef(m.isphere, "Full(1) or half sphere(2) (1/2)?", m.isphere, 1, 2, ierr);
            break;
        default: break;
    }
}

// Subplot, run-information annotation and frame of a newly opened plot or page.
void header_steps(int command, mainparams& m) {
    // The subplot comes first, since start_up leaves subplot 3 selected whatever ipltsize says,
    // and the frame below is drawn in the current one.
    ssubplot(m.ipltsize, 1);
    // The text alignment in force is fetched, changed for the annotation and restored after it, so
    // that later text is not affected.
    int saved_just = 0;
    stextalign(saved_just, 3);
    int bottom_centre = -2;
    stextalign(bottom_centre, 1);
    // The command must be recorded before the annotation, which prints it. When command 200 opens
    // the plot by itself, the page reads "Command = 200" under the run-information code 2 set at
    // start-up.
    scmndinfo(command);
    const float xcm = 10.5f;
    const float ycm = 28.0f;
    cmplotruninfo2(xcm, ycm);
    stextalign(saved_just, 1);
    if (m.lframe) repstereo();
}

// Closes, pages or opens the plot as the command asks.
void common_tail(int command, mainparams& m) {
    // Read once, before any branch can open or close the plot. Command 19 without an open plot
    // matches no branch and does nothing, while 10 and 20 are passed on whatever the state.
    const bool open = iocom.lplotopen != 0;
    if (command == 20) {
        plend();
    } else if (open && (command == 999 || command == 9999)) {
        // Quitting closes the plot here, before 999 is confirmed, because end_of_run itself does
        // not close it.
        plend();
    } else if (open && command == 19) {
        newpage();
        header_steps(command, m);
    } else if (command == 10 || (!open && command >= 100 && command <= 603)) {
        plinit(m.cplotfile, 2);
        header_steps(command, m);
    }
}

// Takes radians. The parameters are copies, so their addresses can serve as arrays of one element
// for a routine that draws a list of circles.
void great_circle(float az, float dip) {
    const int one = 1;
    dspgcfadn(&az, &dip, one);
}

void orientation_lines(const mainparams& m) {
    say("Axis azimuth = " + real_field(m.azim));
    say("Axis plunge  = " + real_field(m.dipp));
    say("1/2 angle    = " + real_field(m.halfang));
}

// The drawing action of commands 100 to 603.
void draw(int command, const mainparams& m) {
    const int one = 1;
    const float zero = 0.0f;
    int istd = 0;
    int ialt = 0;
    switch (command) {
        case 100: {
            // The same symbol dialog as command 40 runs before each axis or slip vector, so the
            // user can change the symbol from one to the next.
            sdspaxsymb(istd, ialt, 2);
            float az = rad(m.azim), pl = rad(m.dipp);
            dspaxfapn(&az, &pl, one);
            break;
        }
        case 200: great_circle(rad(m.azim), rad(m.dipp)); break;
        case 300: {
            sdspaxsymb(istd, ialt, 2);
            float az = rad(m.azim), dip = rad(m.dipp), rk = rad(m.rake);
            dspaxfadrn(&az, &dip, &rk, one);
            break;
        }
        case 400:
            orientation_lines(m);
            // A full small circle is drawn as an arc from 0 to 360 degrees, by the same routine as
            // the partial arc of command 500.
            dspscafaph(rad(m.azim), rad(m.dipp), rad(m.halfang), zero, rad(360.0f));
            break;
        case 500:
            orientation_lines(m);
            say("intial angle = " + real_field(m.arcang1));
            say("final  angle = " + real_field(m.arcang2));
            say("N.B: initial & final angles from dip");
            say("     lower sphere in [90,270]");
            dspscafaph(rad(m.azim), rad(m.dipp), rad(m.halfang), rad(m.arcang1), rad(m.arcang2));
            break;
        case 600: {
            // Great circles share azimuth 0 and differ in dip. With the default step of 5, the
            // half sphere takes dips 0 to 180, which is 37 circles, and the full sphere goes on to
            // 360.
            const int top = m.isphere == 1 ? 360 : 180;
            int_loop(0, top, m.igcinc, [](int d) { great_circle(0.0f, rad(float(d))); });
            // Arc angles are counted from the dip direction, and 90 to 270 is the part on the
            // lower sphere, as the prompts of command 64 tell the user.
            const float a1 = m.isphere == 1 ? 0.0f : rad(90.0f);
            const float a2 = m.isphere == 1 ? rad(360.0f) : rad(270.0f);
            const float south = rad(180.0f);
            // Each half angle is drawn about two opposite horizontal axes, azimuths 0 and 180, to
            // cover both ends of the net. The loop stops at 89 because at 90 degrees both cones
            // would open into the same plane.
            int_loop(0, 89, m.iscinc, [&](int h) {
                dspscafaph(zero, zero, rad(float(h)), a1, a2);
                dspscafaph(south, zero, rad(float(h)), a1, a2);
            });
            break;
        }
        case 601: {
            const float vertical = rad(90.0f);
            const float full = rad(360.0f);
            // In the polar net the great circles are vertical planes turned in azimuth, and the
            // small circles share the vertical axis. The default step of 5 gives 73 planes, the
            // one at 360 repeating the one at 0.
            int_loop(0, 360, m.igcinc, [&](int a) { great_circle(rad(float(a)), vertical); });
            int_loop(0, 89, m.iscinc,
                     [&](int h) { dspscafaph(zero, vertical, rad(float(h)), zero, full); });
            break;
        }
        case 602: {
            const float az = rad(m.azim);
            great_circle(az, rad(m.gcdip1));
            great_circle(az, rad(m.gcdip2));
            // The arcs start and end at 90 degrees plus each dip, so that they stop at the two
            // great circles just drawn: dips 10 and 80 give arcs from 100 to 170.
            const float t1 = rad(90.0f + m.gcdip1);
            const float t2 = rad(90.0f + m.gcdip2);
            dspscafaph(az, zero, rad(m.schalf1), t1, t2);
            dspscafaph(az, zero, rad(m.schalf2), t1, t2);
            break;
        }
        case 603: {
            const float az0 = rad(m.azim);
            // The loop needs whole degrees, so a first dip of 10.7 starts at 10, while the arcs
            // below use the dips untruncated. Dips 10 to 80 by 5 give 15 circles.
            int_loop(truncate_int(m.gcdip1), truncate_int(m.gcdip2), m.igcinc,
                     [&](int d) { great_circle(az0, rad(float(d))); });
            // The second pass draws about the opposite axis, from which arc angles run the other
            // way. They are therefore mirrored about 180: dips 10 and 80 give 100 and 170 on the
            // first pass, 260 and 190 on the second.
            for (int k = 0; k <= 1; ++k) {
                const float az = rad(m.azim + 180.0f * float(k));
                const float t1 = rad(k == 0 ? 90.0f + m.gcdip1 : 270.0f - m.gcdip1);
                const float t2 = rad(k == 0 ? 90.0f + m.gcdip2 : 270.0f - m.gcdip2);
                int_loop(0, 89, m.iscinc,
                         [&](int h) { dspscafaph(az, zero, rad(float(h)), t1, t2); });
            }
            break;
        }
        default: break;
    }
}

// Being noreturn, this relies on endrun not coming back. Call it after common_tail, which has
// closed any open plot.
[[noreturn]] void end_of_run() {
    maintail(kName, kVersion, kDate);
    say("SEE YOU LATER ...");
    say("              ... ZANDERVOLKE !");
    endrun(0);
}

void start_up(mainparams& m) {
    // Console set-up precedes everything else because the steps after it print or read.
    // Registration must come before the banner that shows it.
    initsio2(5);
    smaininfo2(kName, kVersion, kDate);
    progheadxq2();
    // Code 2 is stored after the banner, so the banner names the user and host but the plot
    // annotations leave them out and keep the command number. Mode 1 checks the value without
    // asking.
    int code = 2;
    swpinfo(code, 1);
    trigoset();
    int nproj = 4;
    sspro(nproj, 5);
    srepstereo0(5);
    m.cplotfile = "taver_nolisk.ps";
    scolortable(5);
    // Each label is exactly 16 characters long, the full width of its field.
    m.cpltsize[0] = "Adjustable scale";
    m.cpltsize[1] = "Fsa small stereo";
    m.cpltsize[2] = "Fsa large stereo";
    m.ipltsize = 1;
    static const float scale[3] = {8.0f, 3.0f, 7.0f};
    // Each subplot must be selected before its transform is set. All three share one origin and
    // differ in scale; equal xx and yy with zero cross terms keep circles round.
    for (int n = 1; n <= 3; ++n) {
        int isub = n;
        float x0 = 10.5f, y0 = 12.0f, xx = scale[n - 1], xy = 0.0f, yx = 0.0f, yy = scale[n - 1];
        ssubplot(isub, 1);
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    }
    int istd = 0;
    int ialt = 0;
    sdspaxsymb(istd, ialt, 5);
    int np = 0;
    sdspgc(np, 5);
    m.azim = 90.0f;
    m.dipp = 45.0f;
    m.rake = -90.0f;
    m.halfang = 30.0f;
    m.arcang1 = 90.0f;
    m.arcang2 = 270.0f;
    m.igcinc = 5;
    m.gcdip1 = 10.0f;
    m.gcdip2 = 80.0f;
    m.iscinc = 5;
    m.schalf1 = 10.0f;
    m.schalf2 = 80.0f;
    m.isphere = 2;
    m.lframe = 1;
}

}  // namespace

// Each number passes through settings, common_tail and draw in turn, and each step ignores numbers
// it has no case for. The loop has no exit of its own: the run ends through end_of_run.
void tavernolisk() {
    mainparams m{};
    start_up(m);
    for (;;) {
        print_menu(m);
        // Starts at 0, a number that none of the steps acts on.
        int ichoice = 0;
        int ierr = 0;
        ininteg1(ichoice, "your choice", ierr);
        settings(ichoice, m);
        common_tail(ichoice, m);
        if (ichoice == 999) {
            // The answer replaces the command, and 999 is offered as the default. Any other answer
            // keeps the program running, but the plot is already closed and the next drawing
            // command opens a new one.
            inintegdef(ichoice, "999 to confirm quit", 999, ierr);
            if (ichoice == 999) end_of_run();
            // The plot was closed before the question: a drawing number has nothing to draw into.
            if (!iocom.lplotopen) continue;
        } else if (ichoice == 9999) {
            end_of_run();
        }
        // Drawing comes last because common_tail may just have opened the plot and put the
        // annotation and frame on it.
        draw(ichoice, m);
    }
}

// The stereonet frame drawing and its settings: frame, label and point-count menus.
#include "stereoframe.h"

#include <cmath>

#include "anglerad.h"
#include "attrset.h"
#include "boxes.h"
#include "circles.h"
#include "dialogs.h"
#include "drawline.h"
#include "fields.h"
#include "frames.h"
#include "projection.h"
#include "say.h"

namespace {

// Padded to 11 characters so that the menu's colons line up. Entry i belongs to label index i + 1,
// and entries 2 to 5 keep the order of the corner tables in repstereo.
const char* const kLabelName[6] = {"X axis     ", "Y axis     ", "Upper Right",
                                   "Lower Right", "Lower Left ", "Upper Left "};

// Draws label 1 or 2 next to the projected horizontal direction of azimuth az (radians).
void axis_label(float az, const ftext<15>& text) {
    // Plunge 0 lies 90 degrees from the downward vertical, so half the distance is 45 degrees: tan
    // gives radius 1 for Wulff, and 1.4142 times sin gives 1 for Schmidt. With the cap at 180
    // degrees both families put the point on the primitive circle.
    float pl = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    const int one = 1;
    spron(&x, &y, &az, &pl, one);
    int just = -2;
    // The projection decides which side the label goes to. Azimuth 0 lands at (1, 0) with direct
    // axes and moves to (1.1, 0); with retrograde axes it lands at (0, 1) and moves to (0, 1.1).
    // The limit 0.9 leaves room for rounding.
    if (x > 0.9f) {
        x = x + 0.1f;
        just = -5;
    } else if (y > 0.9f) {
        y = y + 0.1f;
        just = -2;
    }
    stextalign(just, 1);
    ustext2(x, y, text);
}

// Draws the tick from radius 1.02 to 1.08 along the unit direction (dx, dy).
void tick(float dx, float dy) {
    const float x[2] = {1.02f * dx, 1.08f * dx};
    const float y[2] = {1.02f * dy, 1.08f * dy};
    const int two = 2;
    usline(x, y, two);
}

const char* tf(int flag) { return flag ? "T" : "F"; }

// Closes a menu and reads its "your choice" with the default 99.
int menu_choice() {
    menutail();
    int choice = 99;
    int ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    return choice;
}

}  // namespace

// Text angle and alignment are settings shared with other drawing, and the label steps change
// them. They are read first with mode 3 and put back with mode 1 at the end, so a return added in
// between would leave them changed.
void repstereo() {
    float saved_angle = 0.0f;
    int saved_just = 0;
    stextangle(saved_angle, 3);
    stextalign(saved_just, 3);
    float zero = 0.0f;
    stextangle(zero, 1);

    const float xc = 0.0f;
    const float yc = 0.0f;
    const float radius = 1.0f;
    uscircle(xc, yc, radius, stefram2.npts);

    const int two = 2;
    if (stefram2.laxis) {
        const float hx[2] = {-1.0f, 1.0f};
        const float hy[2] = {0.0f, 0.0f};
        usline(hx, hy, two);
        usline(hy, hx, two);
    }
    if (stefram2.ltics) {
        // Angles 0 to 40 are enough because the eight calls mirror each one across the axes and
        // diagonals: 10 degrees also gives 80, 100, 170, 190, 260, 280 and 350. At 0 the images
        // coincide in pairs, so 40 calls make 36 distinct ticks.
        for (int deg = 0; deg <= 40; deg += 10) {
            const float a = rad(float(deg));
            const float c = std::cos(a);
            const float s = std::sin(a);
            tick(c, s);
            tick(s, c);
            tick(-c, s);
            tick(s, -c);
            tick(-c, -s);
            tick(-s, -c);
            tick(c, -s);
            tick(-s, c);
        }
    }

    axis_label(0.0f, stefram2.label[0]);
    axis_label(anglerad(3), stefram2.label[1]);

    static const float corner_x[4] = {0.5f, 0.5f, -0.5f, -0.5f};
    static const float corner_y[4] = {1.0f, -1.0f, -1.0f, 1.0f};
    static const int corner_just[4] = {-5, -5, -7, -7};
    for (int k = 0; k < 4; ++k) {
        if (!stefram2.llabel[k + 2]) continue;
        int just = corner_just[k];
        stextalign(just, 1);
        ustext2(corner_x[k], corner_y[k], ctext(stefram2.label[k + 2].c, 10));
    }

    stextangle(saved_angle, 1);
    stextalign(saved_just, 1);
}

// The mode works by range and parity: 4 and 5 set the frame defaults, 4 to 7 reset the corner
// labels, and an even mode then opens the menu. So 4 resets and asks, 5 resets silently, 7 resets
// the corners alone, and 1 or 3 changes nothing.
void srepstereo0(const int& inter) {
    static const idtriple kId{"srepstereo0", " 4.2", "08-10-2009"};
    if (inter == 4 || inter == 5) {
        submenuhead(kId);
        say("INITIALIZING STEREO FRAME");
        stefram2.npts = 200;
        stefram2.laxis = 1;
        stefram2.ltics = 1;
        stefram2.llabel[0] = 1;
        stefram2.llabel[1] = 1;
        stefram2.label[0] = "North";
        stefram2.label[1] = "East";
    }
    if (inter >= 4 && inter <= 7) {
        for (int i = 2; i < 6; ++i) {
            stefram2.llabel[i] = 0;
            stefram2.label[i] = "None";
        }
    }
    if (inter % 2 != 0) return;
    for (;;) {
        submenuhead(kId);
        say_dashes();
        say("STEREO FRAME PARAMETERS");
        say_dashes();
        say("position   :     label     :?:command");
        for (int i = 0; i < 6; ++i)
            say(std::string(" ") + kLabelName[i] + ":" + stefram2.label[i].str() + ":" +
                tf(stefram2.llabel[i]) + ":.." + char('1' + i));
        say("nb of points to draw ..........10 " + fi(stefram2.npts, 7));
        say(std::string("draw axis......................20 ") + tf(stefram2.laxis));
        say(std::string("draw tics......................30 ") + tf(stefram2.ltics));
        say_dashes();
        say("EXIT ..........................99");
        const int choice = menu_choice();
        int ierr = 0;
        if (choice == 99) return;
        if (choice >= 1 && choice <= 6) {
            // Mode 2 makes the label routine fill text and flag from the record first, so these
            // starting values do not matter. It also stores the result, leaving nothing to copy
            // back here.
            ftext<35> text;
            int flag = 0;
            int index = choice;
            srepstereolabel1(text, flag, index, 2);
        } else if (choice == 10) {
            int np = 0;
            srepstereonp(np, 2);
        } else if (choice == 20) {
            inlogicdef(stefram2.laxis, "whether to draw axis", stefram2.laxis, ierr);
        } else if (choice == 30) {
            inlogicdef(stefram2.ltics, "whether to draw ticks", stefram2.ltics, ierr);
        }
    }
}

void srepstereolabel1(vtext text, int& lflag, int& index, const int& inter) {
    static const idtriple kId{"srepstereol", "1.00", "14-04-99  "};
    int mode = inter;
    if (index < 1 || index > 6) {
        errorhead(kId);
        say("label number = " + fi(index, 4));
        say("label number must be in [1,6]");
        // An index such as 0 would reach outside the arrays at index - 1, so it becomes 6 before
        // any access. Mode 2 then loads the stored label 6 over the caller's text and flag and
        // opens the menu.
        index = 6;
        say("==> label number reset to = " + fi(index, 4));
        mode = 2;
        errortail00();
    }
    if (mode == 2 || mode == 3) {
        text.assign(stefram2.label[index - 1]);
        lflag = stefram2.llabel[index - 1] ? 1 : 0;
    } else if (mode == 4 || mode == 5) {
        submenuhead(kId);
        say("INITIALIZING STEREO FRAME LABEL");
        if (index == 1 || index == 2) {
            lflag = 1;
            text.assign(index == 1 ? ctext("North") : ctext("East"));
        } else {
            lflag = 0;
            text.assign("None");
        }
    } else if (lflag < 0 || lflag > 1) {
        errorhead(kId);
        say("draw or not (0/1) = " + fi(lflag, 4));
        say("should be in [0,1]");
        // Unlike the index check, this one comes after the loading branch: a flag of 2 becomes 0,
        // the caller's text is kept, and mode 2 just opens the menu.
        lflag = 0;
        say("==>reset to = " + fi(lflag, 4));
        mode = 2;
        errortail00();
    }
    if (mode % 2 == 0) {
        for (;;) {
            submenuhead(kId);
            say_dashes();
            say("STEREO FRAME LABELS");
            say_dashes();
            say(std::string("label position        : ") + kLabelName[index - 1]);
            say("label index...........1 " + fi(index, 4));
            say("label text............2 " + ctext(text).str());
            say("draw label (0/1)......3 " + fi(lflag, 4));
            say_dashes();
            say("EXIT ................99");
            const int choice = menu_choice();
            int ierr = 0;
            if (choice == 99) break;
            // This command changes the index alone; text and flag stay, so leaving the menu stores
            // them at the new position.
            if (choice == 1)
                inintegvindef(index, "label index", index, 1, 6, ierr);
            else if (choice == 2)
                inchardef(text, "text to draw", text, ierr);
            else if (choice == 3)
                inintegvindef(lflag, "whether to draw label (0=no/1=yes)", lflag, 0, 1, ierr);
        }
    }
    stefram2.llabel[index - 1] = lflag == 1 ? 1 : 0;
    stefram2.label[index - 1] = ctext(text);
}

// Modes 2 and 3 start from the stored count, 4 and 5 from 200, others from the caller's value. The
// range 1 to 1000 belongs to the menu's question, so a count passed with mode 1 is stored as
// given.
void srepstereonp(int& np, const int& inter) {
    static const idtriple kId{"srepstereon", "1.00", "14-04-99  "};
    if (inter == 2 || inter == 3) {
        np = stefram2.npts;
    } else if (inter == 4 || inter == 5) {
        submenuhead(kId);
        say("INITIALIZING STEREO FRAME: number of points");
        np = 200;
    }
    if (inter % 2 == 0) {
        for (;;) {
            submenuhead(kId);
            say_dashes();
            say("STEREO FRAME NUMBER OF POINT:              ");
            say_dashes();
            say("nb of points to draw ..........10 " + fi(np, 5));
            say_dashes();
            say("EXIT ..........................99");
            const int choice = menu_choice();
            int ierr = 0;
            if (choice == 99) break;
            if (choice == 10) inintegvindef(np, "nb of pts per curve", np, 1, 1000, ierr);
        }
    }
    stefram2.npts = np;
}

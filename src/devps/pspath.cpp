// Path, colour and line-width lines of the plot file: moves, line-tos, strokes, colours.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "boxes.h"
#include "device.h"
#include "iocom.h"
#include "plotrec.h"
#include "pswrite.h"
#include "runend.h"

namespace {

constexpr float kPsmax = 9.9e7f;  // largest coordinate written, points
constexpr float kMetrePerPoint = 3.5278e-4f;

const char* const kOpenOp[3] = {"np", "newpath", nullptr};
const char* const kMoveOp[3] = {"M", "moveto", "m"};
constexpr const char* kLineOp[3] = {"L", "lineto", "l"};

// lineto_run puts a line's end, a blank, the operator and the newline, in 8 characters.
static_assert(std::char_traits<char>::length(kLineOp[0]) <= 6 &&
                  std::char_traits<char>::length(kLineOp[1]) <= 6 &&
                  std::char_traits<char>::length(kLineOp[2]) <= 6,
              "line operators fit a line's end");
const char* const kStrokeOp[3] = {"sk", "stroke", "S"};
const char* const kWidthOp[3] = {"slw", "setlinewidth", "w"};

// One line of the clamp warning: label, one blank, the metre value in 10 columns.
void clamp_line(const char* label, float points) {
    std::string s = " ";
    s += label;
    s += ' ';
    s += fe(points * kMetrePerPoint, 10, 3);
    uwrite(iocom.iuout, s);
}

// Whether a clamp box for the axis is shown: one for x and one for y until the user next
// answers on the console, so that a drawing full of far points asks for Return at most twice.
bool clamp_box_due(char axis) {
    const int bit = axis == 'x' ? 1 : 2;
    if (console_replies() != psdevstate.clampreply) psdevstate.clampshown = 0;
    if (psdevstate.clampshown & bit) return false;
    psdevstate.clampshown |= bit;
    return true;
}

}  // namespace

void psclamp(float& v, char axis, ctext routine) {
    if (v <= kPsmax && v >= -kPsmax) return;
    const bool high = v > kPsmax;
    const float given = v;
    v = high ? kPsmax : -kPsmax;
    if (!clamp_box_due(axis)) return;
    warninghead(routine, " 8.0", "19-03-2009");
    char label[32];
    std::snprintf(label, sizeof label, "%c in meters =", axis);
    clamp_line(label, given);
    std::snprintf(label, sizeof label, "==> reset to %c%s =", axis, high ? "max" : "min");
    clamp_line(label, v);
    warningtail00();
    psdevstate.clampreply = console_replies();  // the box's own Return does not count
}

namespace {

// The line "x y op".
void coord_line(float x, float y, const char* op) {
    psline l;
    l.fix2(x).ch(' ').fix2(y).ch(' ').put(op).write();
}

// Line-to lines through n points; clamped values are stored into xo, yo when given.
// Lines are gathered into blocks so that a long polyline costs few writes.
void lineto_run(const float* x, const float* y, int n, float* xo, float* yo) {
    if (psparams.ipspath == 0) {
        warninghead("pslineto   ", " 8.0", "19-03-2009");
        uwrite(iocom.iuout, " Path begins with Draw instead of Move");
        psparams.ipspath = 1;
        warningtail00();
    }
    const char* op = psop(kLineOp);
    if (!op) return;
    // The end of each line, a blank, the operator (at most 6 characters) and the newline,
    // copied whole behind each point.
    char tail[8] = {' '};
    const int oplen = int(std::strlen(op));
    std::memcpy(tail + 1, op, size_t(oplen));
    tail[oplen + 1] = '\n';
    const int taillen = oplen + 2;
    char block[8192];
    // A block is written once a line begins beyond its last 64 characters.
    const int full = int(sizeof block) - 64;
    int used = 0;
    auto flush = [&] {
        if (used > 0) uwrite(psparams.ipsunit, block, size_t(used - 1));  // last newline
        used = 0;
        endrun_if_signalled();  // the path so far is whole: the run's end strokes it
    };
    for (int i = 0; i < n;) {
        if (used > full) flush();
        // The points whose lines surely begin before the block is full.
        const int want = std::min(n - i, (full - used) / kPsLineMax + 1);
        char* p = block + used;
        const int done = ps_fix2_lines(p, x + i, y + i, want, kPsmax, tail, taillen);
        used = int(p - block);
        i += done;
        if (done < want) {  // point i lies beyond the bounds
            flush();        // the warning box may end the run, which finishes the file
            float xi = x[i], yi = y[i];
            psclamp(xi, 'x', "pslineto   ");
            psclamp(yi, 'y', "pslineto   ");
            if (xo) xo[i] = xi;
            if (yo) yo[i] = yi;
            p = block + used;
            ps_fix2_lines(p, &xi, &yi, 1, kPsmax, tail, taillen);
            used = int(p - block);
            ++i;
        }
    }
    flush();
}

}  // namespace

psline& psline::rgb(int k) {
    if (k < 0 || k > kNcolmax) k = 0;  // the setters keep indices in range
    f(6, 3, plt2blk.red[k] / 100.0f).ch(' ');
    f(6, 3, plt2blk.green[k] / 100.0f).ch(' ');
    f(6, 3, plt2blk.blue[k] / 100.0f).ch(' ');
    return *this;
}

void pslineto_c(const float* x, const float* y, int n) { lineto_run(x, y, n, nullptr, nullptr); }

void psmoveto(float& x, float& y, const int& mode) {
    endrun_if_signalled();  // between two paths: a long drawing stops here when asked to
    psclamp(x, 'x', "psmoveto   ");
    psclamp(y, 'y', "psmoveto   ");
    psstrokepath();
    if (mode == 0) {
        if (const char* op = psop(kMoveOp)) coord_line(x, y, op);
    } else if (mode == 1) {
        if (const char* op = psop(kOpenOp)) psput(op);
        if (const char* op = psop(kMoveOp)) coord_line(x, y, op);
        psparams.ipspath = 1;
    }
}

void pslineto(float* x, float* y, const int& n) { lineto_run(x, y, n, x, y); }

void psstrokepath() {
    if (psparams.ipspath == 0) return;
    psrgbcolor(1);
    if (const char* op = psop(kStrokeOp)) psput(op);
    psparams.ipspath = 0;
}

void psrgbcolor(const int& kind) {
    if (!plt2blk.colorflag) return;
    int k;
    switch (kind) {
        case 0: k = plt2blk.devcolor; break;
        case -1:
            k = 1;
            plt2blk.devcolor = 1;
            break;
        case 1: k = plt2blk.linecolor; break;
        case 2: k = plt2blk.fillcolor; break;
        case 3: k = plt2blk.txtcolor; break;
        default: return;
    }
    if (kind >= 1) {
        if (k == plt2blk.devcolor) return;
        plt2blk.devcolor = k;
    }
    psline l;
    l.rgb(k).put("setrgbcolor").write();
}

void deline(const float* x, const float* y, const int& n) {
    if (n < 1) return;
    float x1 = x[0], y1 = y[0];
    psmoveto(x1, y1, 1);
    if (n == 1)
        pslineto_c(&x1, &y1, 1);
    else
        pslineto_c(x + 1, y + 1, n - 1);
    psstrokepath();
}

void intslinewidth(const float& width) {
    psstrokepath();
    if (const char* op = psop(kWidthOp)) {
        psline l;
        l.fix2(width).ch(' ').put(op).write();
    }
}

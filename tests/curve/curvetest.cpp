// Helpers of the curve-parameter tests: expected frames and boxes, and console runs.
#include "curvetest.h"

#include "boxes.h"
#include "dialogs.h"
#include "fixparams.h"
#include "frames.h"
#include "levels.h"
#include "runpoint.h"

std::string capture(const std::function<void()>& f, const std::string& input) {
    return run_console(input, f).out;
}

std::string L(const std::string& text) { return " " + text + "\n"; }

std::string head(const char* name) {
    return capture([&] { submenuhead(ctext(name, 11), "    ", "          "); });
}
std::string tail() { return capture([] { menutail(); }); }
std::string warnhead(const char* name) {
    return capture([&] { warninghead(ctext(name, 11), "    ", "          "); });
}
std::string warntail() { return capture([] { warningtail00(); }, "\n"); }
std::string warntail0() { return capture([] { warningtail0(); }, "\n"); }
std::string errhead(const char* name) {
    return capture([&] { errorhead(ctext(name, 11), "    ", "          "); });
}
std::string errtail() { return capture([] { errortail00(); }, "\n"); }

std::string choice(const std::string& answer) {
    return capture(
        [] {
            ftext<35> q("your choice");
            int v = 0, ierr = 0;
            inintegdefnp(v, q, 99, ierr);
        },
        answer + "\n");
}

std::string dashes() { return L(std::string(43, '-')); }

void fresh() {
    iocom_standard();
    ptblock = {};
    plevblock = {};
    pfixblock = {};
}

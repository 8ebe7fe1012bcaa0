// Message boxes: error and warning headers, the pause and the closing lines.
#include "boxes.h"

#include <string>

#include "iocom.h"
#include "runend.h"
#include "units.h"

namespace {
void eout(const std::string& s) { uwrite(iocom.iuerrout, s); }

const std::string kStarLine = " " + std::string(43, '*');
const std::string kSlashLine = " " + std::string(43, '/');

// "       subroutine " and the name, cut or padded to 35 characters.
std::string name_field(ctext name) {
    std::string f = "       subroutine " + name.str();
    f.resize(35, ' ');
    return f;
}

// The outdated-routine marker: two pyramids around the routine's name.
void outdated(const char* label) {
    auto row = [](int blanks) {
        return " " + std::string(size_t(blanks), ' ') + std::string(size_t(24 - 2 * blanks), '@') +
               std::string(size_t(blanks), ' ');
    };
    for (int b = 0; b <= 10; b += 2) eout(row(b));
    eout(row(0));
    eout(std::string(" ") + label);
    eout(row(0));
    for (int b = 10; b >= 0; b -= 2) eout(row(b));
}
}  // namespace

void errorhead(ctext name, ctext version, ctext date) {
    const std::string side = " ***" + std::string(37, ' ') + "***";
    eout(kStarLine);
    eout(kStarLine);
    eout(side);
    eout(" *** " + name_field(name) + " ***");
    eout(side);
    eout(" *** " + std::string(15, ' ') + "ERROR" + std::string(15, ' ') + " ***");
    eout(side);
    eout(kStarLine);
    eout(kStarLine);
}

void warninghead(ctext name, ctext version, ctext date) {
    eout(kSlashLine);
    eout(" /// " + name_field(name) + " ///");
    eout(" /// " + std::string(14, ' ') + "WARNING" + std::string(14, ' ') + " ///");
    eout(kSlashLine);
}

void boxpause() {
    eout(iocom.lcmdopen ? " ===> HIT RETURN TO RESUME COMMANDS" : " ===> HIT RETURN TO CONTINUE");
    std::string line;
    ureadline(iocom.iuerrin, line);  // any line ends the pause; end of input ends the run
}

void errortail00() {
    if (iocom.lpause) boxpause();
    eout(kStarLine);
}

void warningtail00() {
    if (iocom.lpause) boxpause();
    eout(kSlashLine);
}

void errortail0() {
    outdated("OUTDATED    errortail0");
    errortail00();
}

void warningtail0() {
    outdated("OUTDATED    warningtail0");
    warningtail00();
}

// Shared steps of the new-style prompted dialogues (private to the dialogue files).
#pragma once

#include <string>

#include "boxes.h"
#include "fields.h"
#include "ftext.h"
#include "iocom.h"
#include "runend.h"
#include "textconv.h"
#include "units.h"

// One line on the standard output unit.
inline void dlg_out(const std::string& s) { uwrite(iocom.iuout, s); }

// The dotted line: a blank and 42 dots.
inline const std::string& dlg_dots() {
    static const std::string dots = " " + std::string(42, '.');
    return dots;
}

// The optional dotted line (more output on).
inline void dlg_dotted() {
    if (iocom.lwito1(2)) dlg_out(dlg_dots());
}

// A reply that takes the default: its first character is a blank, a CR or a LF.
inline bool dlg_takes_default(ctext reply) {
    char c = reply.n > 0 ? reply[0] : ' ';
    return c == ' ' || c == '\r' || c == '\n';
}

// Reads one line from unit iu into a fixed-length reply text (cut or filled with blanks).
template <int N>
void dlg_read(int iu, ftext<N>& reply) {
    std::string line;
    ureadline(iu, line);
    reply = line;
}

// Could-not-read box of the number and text dialogues.
inline void dlg_cannot_read(const idtriple& id, ctext qt) {
    errorhead(id);
    dlg_out(" could not read " + qt.str());
    dlg_out(" ==> RETRYING");
    errortail00();
}

// One value of a prompted number dialogue: the dotted line, "Enter" and the question, the range
// and the default, the reply (one that takes the default, or a free-format read), the
// could-not-read and outside-range boxes that ask again, the "New value =" echo and the closing
// dotted line. def, vmin and vmax may be null (no default, no range). K gives the value forms
// and the conversion:
// K::value(v) echo and box form, K::deflt(v) default line form, K::range(a, b) the two bounds
// with their comma, K::read(text, v) the free-format read.
template <typename T, typename K>
void dlg_number(T& v, ctext question, const T* def, const T* vmin, const T* vmax,
                const idtriple& id, const K& kind) {
    const ctext qt = trimmed(question);
    for (;;) {
        dlg_dotted();
        dlg_out(" Enter " + qt.str());
        if (vmin) dlg_out(" inside  [" + kind.range(*vmin, *vmax) + "]");
        if (def) {
            if (iocom.lwito1(2)) {
                dlg_out(" or return for default value");
                dlg_out(" Default = " + kind.deflt(*def));
            }
            ftext<20> reply;
            dlg_read(iocom.iuin, reply);
            if (dlg_takes_default(reply)) {
                v = *def;
            } else if (kind.read(reply, v) == freeval::bad) {
                dlg_cannot_read(id, qt);
                continue;
            }  // a lone comma or slash leaves the value as it was
        } else {
            // Lines without a value are passed over.
            freeval r = freeval::none;
            std::string line;
            while (r == freeval::none) {
                ureadline(iocom.iuin, line);
                r = kind.read(ctext(line), v);
            }
            if (r == freeval::bad) {
                dlg_cannot_read(id, qt);
                continue;
            }
        }
        if (vmin && (v < *vmin || v > *vmax)) {
            errorhead(id);
            dlg_out(" " + qt.str() + " = " + kind.value(v));
            dlg_out(" outside [" + kind.range(*vmin, *vmax) + "]");
            errortail00();
            continue;
        }
        dlg_out(" New value =  " + kind.value(v));
        dlg_dotted();
        return;
    }
}

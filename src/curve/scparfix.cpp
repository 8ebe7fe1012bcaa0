// Fixed parameters of a curve family: their number in use and each slot's name, type and value.
#include <string>

#include "boxes.h"
#include "curvelines.h"
#include "dialogs.h"
#include "fields.h"
#include "fixparams.h"
#include "frames.h"
#include "rangecheck.h"
#include "textconv.h"

namespace {

// Manages the fixed parameters of a curve family: how many of the four slots are in use, and the
// name, type and value in each. scparfixnb has to set a count of at least 1 before scparfix1 will
// store anything. scparfix1 loads a slot or takes the caller's values, settles type and slot
// number, and lets derive bring the real, integer and text forms into line. An even mode then
// opens a menu on the same working values. Both routines write pfixblock at their end and also
// hand the results back through their arguments.
const idtriple kScparfixnb{"scparfixnb ", " 2.0", "21-05-2008"};
const idtriple kScparfix1{"scparfix   ", " 6.0", "21-05-2008"};

std::string i6(int v) { return fi(v, 6); }

// A question passed as a text of 35 characters.
ftext<35> q35(const char* question) {
    return ftext<35>(ctext(question, int(std::char_traits<char>::length(question))));
}

// The working values of one slot during a call of scparfix1.
struct slotwork {
    vtext name;
    int& type;
    float& real;
    int& integer;
    vtext value;
    // The one member that belongs to the call itself; the others write through to the caller's
    // arguments.
    ftext<20> info;
};

// The info text: trimmed name, and for a typed slot " = " and the trimmed value text.
void build_info(slotwork& w) {
    std::string s = trimmed(w.name).str();
    // A slot named n of type 3 with the text abc gives "n = abc"; type 0 gives the name alone.
    if (w.type != 0) s += " = " + trimmed(w.value).str();
    w.info = s;
}

// Values and texts derived from the type (0 name only, 1 real, 2 integer, 3 character).
void derive(slotwork& w) {
    switch (w.type) {
        case 0:
            w.real = 0.0f;
            w.integer = 0;
            w.value.assign("---");
            break;
        case 1: {
            // For type 1 the real is the source and the other forms follow it: 2.7 gives 2, -2.7
            // gives -2.
            w.integer = cvtrunc(w.real);
            ftext<9> t;
            caream(t, 9, w.real);
            w.value.assign(t);
            break;
        }
        case 2: {
            // For type 2 the integer is the source. A float holds whole numbers exactly up to
            // 16777216, so a larger integer may come back rounded in the real field.
            w.real = float(w.integer);
            ftext<9> t;
            int nchar = 0;
            carinm2(t, nchar, 9, w.integer);
            // The length is held within the 9 characters of t before it is used to read from it.
            if (nchar < 0) nchar = 0;
            if (nchar > 9) nchar = 9;
            w.value.assign(ctext(t.c, nchar));
            break;
        }
        default:
            // Type 3 keeps the text as its source and has no numeric value, so both numbers are
            // cleared.
            w.real = 0.0f;
            w.integer = 0;
            break;
    }
    // Comes last because the info text is built from the value text set above.
    build_info(w);
}

// Warning box "Wrong type of parameter" of a value command for another type.
void wrongtype() {
    warninghead(kScparfix1);
    say("Wrong type of parameter");
    say("=====> NO ACTION");
    warningtail0();
}

// Command 20: the type list and the new type; values and texts stay as they are.
void asktype(slotwork& w) {
    const std::string d28(28, '-');
    say(d28);
    say("Parameter type:");
    say(d28);
    say("name only - no value ......0");
    say("real.......................1");
    say("integer....................2");
    say("character..................3");
    say(d28);
    int ierr = 0;
    // derive is not run here. After a change from real 2.5 to integer, the real stays 2.5 until
    // command 40 is used or a later call loads the slot and derives it again.
    inintegvindef(w.type, q35("your choice"), w.type, 0, 3, ierr);
}

// Menu of one slot, until 99.
void slotmenu(slotwork& w, int ifix1) {
    // One row per type, one column per value line. A command number appears only on the line that
    // the current type allows to be edited.
    static const char* const kValueLines[4][3] = {
        {"real      value .................", "integer   value .................",
         "character value ................."},
        {"real      value ...............30", "integer   value .................",
         "character value ................."},
        {"real      value .................", "integer   value ...............40",
         "character value ................."},
        {"real      value .................", "integer   value .................",
         "character value ...............50"},
    };
    for (;;) {
        // A type outside 0..3 falls back to row 0, which keeps the index inside the table.
        const char* const* lines = kValueLines[w.type >= 0 && w.type <= 3 ? w.type : 0];
        submenuhead(kScparfix1);
        say_dashes();
        say("          CURVES FIXED PARAMETERS    ");
        say_dashes();
        say("max nb of fixed params ......... " + i6(mparfix));
        say("current nb of fixed params ..... " + i6(pfixblock.nparfix));
        say_dashes();
        say("Parameter to modify");
        say_dashes();
        say("index  .......................... " + i6(ifix1));
        say("name ..........................10 " + ctext(w.name).str());
        say("type ..........................20 " + i6(w.type));
        say(std::string(lines[0]) + " " + f83(w.real));
        say(std::string(lines[1]) + " " + i6(w.integer));
        say(std::string(lines[2]) + " " + ctext(w.value).str());
        say("info: " + w.info.str());
        say_dashes();
        say("EXIT ..........................99");
        menutail();
        int choice = 0, ierr = 0;
        inintegdef(choice, q35("your choice"), 99, ierr);
        switch (choice) {
            case 99: return;
            case 10:
                inchardef(w.name, q35("parameter name"), w.name, ierr);
                // Command 20 may have switched the slot to type 0 and left old values behind; they
                // are cleared here before the info text is rebuilt.
                if (w.type == 0) {
                    w.real = 0.0f;
                    w.integer = 0;
                    w.value.assign("---");
                }
                build_info(w);
                break;
            case 20: asktype(w); break;
            case 30:
                // Each value command accepts just its own type. Otherwise derive would overwrite
                // the entry from the form that the type treats as the source.
                if (w.type != 1) {
                    wrongtype();
                    break;
                }
                // The parameter's own name serves as the question, and its present value as the
                // default.
                inrealdef(w.real, w.name, w.real, ierr);
                derive(w);
                break;
            case 40:
                if (w.type != 2) {
                    wrongtype();
                    break;
                }
                inintegdef(w.integer, w.name, w.integer, ierr);
                derive(w);
                break;
            case 50:
                if (w.type != 3) {
                    wrongtype();
                    break;
                }
                inchardef(w.value, w.name, w.value, ierr);
                derive(w);
                break;
            default: break;
        }
    }
}

// Loads the arguments from slot i (1..4) of the record.
void load_slot(slotwork& w, int i) {
    // Slots count from 1 and the arrays from 0. The caller must make sure that i is within 1..4,
    // as nothing is tested here.
    w.name.assign(pfixblock.pfixname[i - 1]);
    w.type = pfixblock.ipfixtype[i - 1];
    w.real = pfixblock.pfix[i - 1];
    w.integer = pfixblock.ipfix[i - 1];
    w.value.assign(pfixblock.pfixvalue[i - 1]);
}

}  // namespace

void scparfixnb(int& nparfixa, const int& inter) {
    // Works on a copy, so the record and the argument change together at the end, once the count
    // is settled.
    int n = nparfixa;
    if (inter == 2 || inter == 3) n = pfixblock.nparfix;
    // Zero is a valid count and means that no slot is in use.
    if (inter == 4 || inter == 5) n = 0;
    int ierr = 0;
    cinvin(n, 0, mparfix, kScparfixnb.name, q35("nparfixa"), ierr);
    // A rejected count becomes the maximum: 7 turns into 4.
    if (ierr != 0) {
        n = mparfix;
        say("  ===> reset nparfixa = " + i6(n));
    }
    if (inter % 2 == 0) {
        for (;;) {
            submenuhead(kScparfixnb);
            say_dashes();
            say("          CURVES FIXED PARAMETERS   ");
            say_dashes();
            say("max nb of fixed params .......... " + i6(mparfix));
            say("current nb of fixed params ....10 " + i6(n));
            say_dashes();
            say("EXIT ..........................99");
            menutail();
            int choice = cvchoice();
            if (choice == 99) break;
            // The range given here starts at 1, unlike the check above, which also admits 0.
            if (choice == 10) inintegvindef(n, q35("nb of fixed parameters"), n, 1, mparfix, ierr);
        }
    }
    pfixblock.nparfix = n;
    nparfixa = n;
}

// A slot number outside 1..4 in modes 2 and 3 is not read before the slot check; the slot
// that the check settles is read instead.
void scparfix1(vtext pfixnamea, int& ipfixtypea, float& pfixa, int& ipfixa, vtext pfixvaluea,
               int& ifix1, const int& inter) {
    slotwork w{pfixnamea, ipfixtypea, pfixa, ipfixa, pfixvaluea, {}};
    bool stored = inter == 2 || inter == 3;
    bool loaded = false;
    // Reading with a slot number outside 1..4 would run past the record's arrays, so such a load
    // waits until the number is settled.
    if (stored && ifix1 >= 1 && ifix1 <= mparfix) {
        load_slot(w, ifix1);
        loaded = true;
    }
    if (inter == 4 || inter == 5) {
        // Only name, type and real are set; derive fills in the integer and the value text from
        // the real.
        w.name.assign("parameter");
        w.type = 1;
        w.real = 0.0f;
    }
    int ierr = 0;
    cinvin(w.type, 0, 3, kScparfix1.name, q35("ipfixtypea"), ierr);
    if (ierr != 0) {
        w.type = 0;
        say("  ===> reset ipfixtypea = " + i6(w.type));
    }
    int inuse = pfixblock.nparfix < mparfix ? pfixblock.nparfix : mparfix;
    // With no slot in use there is nowhere to store, so the call ends with the record untouched,
    // though the caller's arguments may already have changed. This is why scparfixnb must run
    // first.
    if (inuse < 1) {
        warninghead(kScparfix1);
        say("nparfix = " + i6(pfixblock.nparfix));
        say("need to set nparfix > 1 first");
        say("=====> NO ACTION");
        warningtail0();
        return;
    }
    cinvin(ifix1, 1, inuse, kScparfix1.name, q35("ifix1"), ierr);
    if (ierr != 0) {
        // The highest slot in use replaces a bad number: with two in use, both 0 and 3 become 2.
        // The caller sees the new number, since ifix1 is a reference.
        ifix1 = inuse;
        say("  ===> reset ifix1 = " + i6(ifix1));
    }
    // The delayed load for a number that was outside 1..4; the slot it reads is the one that will
    // be written below.
    if (stored && !loaded) load_slot(w, ifix1);
    // Runs before the menu so that it shows matching values, and also brings a slot up to date
    // whose type was changed without a new value.
    derive(w);
    if (inter % 2 == 0) slotmenu(w, ifix1);

    int i = ifix1 - 1;
    pfixblock.pfixname[i] = ctext(w.name);
    pfixblock.ipfixtype[i] = w.type;
    pfixblock.pfix[i] = w.real;
    pfixblock.ipfix[i] = w.integer;
    pfixblock.pfixvalue[i] = ctext(w.value);
    // The field's 17 characters fit a name of 5, the separator of 3 and a value of 9.
    pfixblock.pfixinfo[i] = ctext(w.info);
}

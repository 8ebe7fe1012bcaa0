// Text dialogues and yes/no dialogues with their help table.
#include "dialogs.h"

#include "dlgcommon.h"
#include "frames.h"

void inchar1(vtext text, ctext question, int& ierr) {
    ierr = 0;
    const ctext qt = trimmed(question);
    dlg_dotted();
    dlg_out(" Enter " + qt.str());
    std::string line;
    // Read into a string of free length, so only the length of text itself cuts the reply.
    ureadline(iocom.iuin, line);
    text.assign(line);
    dlg_out(" New value = " + ctext(text).str());
    dlg_dotted();
}

void inchardef(vtext text, ctext question, ctext deftext, int& ierr) {
    ierr = 0;
    const ctext qt = trimmed(question);
    dlg_dotted();
    dlg_out(" Enter " + qt.str());
    if (iocom.lwito1(2)) {
        dlg_out(" or return for default value");
        dlg_out(" Default = " + trimmed(deftext).str());
    }
    // A typed reply keeps at most 80 characters, even when text is longer.
    ftext<80> reply;
    dlg_read(iocom.iuin, reply);
    if (dlg_takes_default(reply)) {
        // Shows the code of the character that selected the default: 32 for an empty line, which
        // dlg_read fills with blanks, or 13 for a carriage return.
        dlg_out(" ichar = " + fi((unsigned char)reply[0], 3) + " => use default value");
        text.assign(deftext);  // the whole default; text and default may be one variable
    } else {
        text.assign(reply);
    }
    dlg_out(" New value = " + ctext(text).str());
    dlg_dotted();
}

namespace {
const char* answer_word(int flag) { return flag ? "Yes" : "No "; }

void help_table(int iu, const idtriple& id) {
    submenuhead(id);
    uwrite(iu, "    To         type           ");
    uwrite(iu, " -----------------------------");
    uwrite(iu, " get help      h or H         ");
    uwrite(iu, " answer Yes    y or Y or 1    ");
    uwrite(iu, " answer No     n or N or 0    ");
    uwrite(iu, " use default   Carriage Return");
    menutail();
}

// The yes/no dialogue on units iu_in and iu_out. every_line: all lines always shown and the
// dotted line once per call; otherwise the optional lines follow the more-output switch.
void logic_dialog(int& answer, ctext question, const int& ldef, int iu_in, int iu_out,
                  bool every_line, const idtriple& id) {
    const std::string dots = dlg_dots();
    // Fixed for the whole call, so the optional lines follow the same setting through all retries.
    const bool more = every_line || iocom.lwito1(2);
    if (every_line) uwrite(iu_out, dots);
    const ctext qt = trimmed(question);
    // Each turn asks once, and only an accepted answer leaves the loop. answer is not written
    // before that, so when it is the same variable as ldef the default survives the retries.
    for (;;) {
        // Repeated at each prompt, whereas with every_line the dotted line is printed once before
        // the loop.
        if (!every_line && more) uwrite(iu_out, dots);
        uwrite(iu_out, " " + qt.str() + " ?");
        if (more) {
            uwrite(iu_out, " Enter (0/1)(n/y)(N/Y)");
            uwrite(iu_out, " or return for default value or h for help");
            uwrite(iu_out, std::string(" Default = ") + answer_word(ldef));
        }
        // One character decides: "yes" is taken as y and "10" as 1, and a line that starts with a
        // blank takes the default.
        ftext<1> reply;
        dlg_read(iu_in, reply);
        const char c = reply[0];
        if (c == 'y' || c == 'Y' || c == '1') {
            answer = 1;
        } else if (c == 'n' || c == 'N' || c == '0') {
            answer = 0;
        } else if (c == ' ' || c == '\r' || c == '\n') {
            // Reduces the default to 0 or 1, so a default of 5 stores 1.
            answer = ldef != 0 ? 1 : 0;
        } else {
            // A request for help skips the error box; any other character gets the box and then
            // the same help table.
            if (c != 'h' && c != 'H') {
                errorhead(id);
                uwrite(iu_out, std::string(" incorrect answer: ") + c);
                uwrite(iu_out, " ==> WILL ASK QUESTION AGAIN");
                errortail00();
            }
            help_table(iu_out, id);
            continue;
        }
        uwrite(iu_out, std::string(" New value =  ") + answer_word(answer));
        if (more) uwrite(iu_out, dots);
        return;
    }
}
}  // namespace

void inlogicdef(int& answer, ctext question, const int& ldef, int& ierr) {
    ierr = 0;
    logic_dialog(answer, question, ldef, iocom.iuin, iocom.iuout, false,
                 {"inlogicdef ", " 1.2", "02-05-99  "});
}

void inlogicdef2(int& answer, ctext question, const int& ldef, const int& iuin, const int& iuout,
                 int& ierr) {
    ierr = 0;
    logic_dialog(answer, question, ldef, iuin, iuout, true, {"inlogicdef2", " 1.0", "08-03-2000"});
}

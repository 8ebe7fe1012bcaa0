// Stop dialogues: the STOP question closing an error box, stop-or-resume, the frowning face.
#include "stopdialog.h"

#include <string>

#include "boxes.h"
#include "dialogs.h"
#include "endframe.h"
#include "iocom.h"
#include "runend.h"
#include "units.h"

namespace {
// Closes error boxes with a dialogue that either returns to the caller or ends the run. The lines
// go to iocom.iuerrout, and ask reads its answer from iocom.iuerrin. A stop passes through
// stop_run, which throws, so code after it runs only when execution goes on. errortail01 closes
// the box itself on resuming, while errorstop leaves that to its caller.
void eout(const char* s) { uwrite(iocom.iuerrout, std::string(" ") + s); }

void star_line() { uwrite(iocom.iuerrout, " " + std::string(43, '*')); }

// Asks question on the error units with the given default; returns the answer flag.
int ask(ctext question, int ldef) {
    int answer = 0, ierr = 0;
    inlogicdef2(answer, question, ldef, iocom.iuerrin, iocom.iuerrout, ierr);
    return answer;
}

[[noreturn]] void stop_run() {
    // The closing line must come first, because endrun unwinds to run_program with status 2 and
    // never comes back here.
    star_line();
    endrun(2, "run stopped");
}

void author_lines() {
    eout("Copying the above information");
    eout("and sending it to the program author");
    eout("might be helpful");
}
}  // namespace

void sorryface() {
    static const char* const rows[18] = {
        "            &&&&&&&&&&&&",
        "        &&                &&",
        "     &&                      &&",
        "   &&                          &&",
        "  &&                            &&",
        " &&                              &&",
        " &        &&&          &&&        &",
        "&&        &&&          &&&        &&",
        "&&                                &&",
        "&&                                &&",
        "&&                                &&",
        " &          &&&&&&&&&&&&          &",
        " &&      &&&            &&&      &&",
        "  &&   &&                  &&   &&",
        "   &&                          &&",
        "     &&                      &&",
        "        &&                &&",
        "            &&&&&&&&&&&&",
    };
    // The second argument is the row count and has to match the size of rows.
    showpicture(rows, 18, 40, 4);
}

void errortail01(const int& igrav) {
    int ldef;
    if (igrav == 0) {
        eout("RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
        // Default 0 answers no to STOP, so a recoverable error goes on unless the user says
        // otherwise; the other branch defaults to stopping.
        ldef = 0;
    } else {
        sorryface();
        eout("UNRECOVERABLE ERROR =====> QUITTING ADVISED");
        ldef = 1;
    }
    if (ask("STOP", ldef)) {
        eout("EXECUTION STOPPED AFTER ERROR");
        stop_run();
    }
    // An igrav such as 2 also gets the face and the stop default, but resumes with the plain line
    // below.
    if (igrav == 1) {
        eout("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
        eout("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
    } else {
        eout("RESUMING EXECUTION");
    }
    boxpause();
    star_line();
}

void errorstop(const int& igrav) {
    if (igrav == 0) {
        eout("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
        // The question is turned round here: yes means go on, so the default 1 resumes, whereas
        // for igrav 1 the default 1 answers STOP and ends the run.
        if (ask("RESUME", 1)) {
            eout("RESUMING EXECUTION");
            return;
        }
        eout("EXECUTION STOPPED BY USER");
        eout("AFTER RECOVERABLE ERROR");
        stop_run();
    }
    if (igrav == 1) {
        sorryface();
        eout("UNRECOVERABLE ERROR ==> QUITTING ADVISED");
        if (!ask("STOP", 1)) {
            eout("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
            eout("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
            eout("RESUMING EXECUTION");
            // The box is still open at this return; crevin2 closes it with errortail00.
            return;
        }
        eout("EXECUTION STOPPED BY USER");
        eout("AFTER UNRECOVERABLE ERROR");
        author_lines();
        stop_run();
    }
    // Nothing is asked at this level, so the run ends whatever the user wants. Values outside 0 to
    // 2 match no branch and return without output.
    if (igrav == 2) {
        sorryface();
        eout("UNRECOVERABLE ERROR");
        eout("EXECUTION STOPPED BY PROGRAM");
        author_lines();
        stop_run();
    }
}

// Expected console lines written out from their layout: single lines, menu frames, message boxes,
// the dialogues' prompts, and counting and searching in console text. Tests build their
// expectations from these, never by calling the routines they check.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace expect {

inline std::string rep(int n, char c) { return std::string(size_t(n > 0 ? n : 0), c); }

// One console line: a blank, the text, the newline.
inline std::string L(const std::string& text) { return " " + text + "\n"; }

// Lines joined as the console shows them, each ending in a newline.
inline std::string lines(std::initializer_list<std::string> ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\n";
    return s;
}

// The text blank-padded on the right to w characters (never cut).
inline std::string lj(const std::string& s, size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}
// The text blank-padded on the left to w characters (never cut).
inline std::string rj(const std::string& s, size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}
// The integer right-aligned in 12 characters.
inline std::string i12(int v) { return rj(std::to_string(v), 12); }

// The frame and box lines of 43 characters after the leading blank (without the newline).
inline const std::string kDots = " " + std::string(42, '.');
inline const std::string kStars = " " + std::string(43, '*');
inline const std::string kSlashes = " " + std::string(43, '/');
inline const std::string kHitReturn = " ===> HIT RETURN TO CONTINUE";

inline std::string star_line() { return kStars + "\n"; }
inline std::string slash_line() { return kSlashes + "\n"; }
inline std::string dashes() { return " " + rep(43, '-') + "\n"; }
inline std::string dots() { return kDots + "\n"; }
inline std::string pause() { return kHitReturn + "\n"; }

// Menu frame head of a routine (name as passed, 11 characters) and the closing line.
inline std::string frame_head(const std::string& name) {
    return " " + rep(43, '@') + "\n @ subroutine " + name + "\n @" + rep(42, '=') + "\n";
}
inline std::string frame_tail() { return " " + rep(43, '@') + "\n"; }

// "       subroutine " and the name, cut or padded to 35 characters.
inline std::string name_field(const std::string& name) {
    std::string f = "       subroutine " + name;
    f.resize(35, ' ');
    return f;
}

// The line of an error box's head that says ERROR.
inline std::string error_word() {
    return " *** " + rep(15, ' ') + "ERROR" + rep(15, ' ') + " ***\n";
}
// Error and warning box heads naming a routine (name as passed, 11 characters).
inline std::string error_head(const std::string& name) {
    const std::string side = " ***" + rep(37, ' ') + "***\n";
    return star_line() + star_line() + side + " *** " + name_field(name) + " ***\n" + side +
           error_word() + side + star_line() + star_line();
}
inline std::string warning_head(const std::string& name) {
    return slash_line() + " /// " + name_field(name) + " ///\n /// " + rep(14, ' ') + "WARNING" +
           rep(14, ' ') + " ///\n" + slash_line();
}

// The closing lines of the boxes with their pause.
inline std::string error_tail() { return pause() + star_line(); }
inline std::string warning_tail() { return pause() + slash_line(); }

// A whole warning box without pause: header, the body lines (each given without its leading
// blank), the closing line.
inline std::string warning_box(const std::string& name, const std::vector<std::string>& body) {
    std::string s = warning_head(name);
    for (const std::string& l : body) s += " " + l + "\n";
    return s + slash_line();
}

// The outdated-routine marker: two pyramids of @ around the label (e.g. "OUTDATED    errortail0").
inline std::string outdated(const std::string& label) {
    auto row = [](int blanks) {
        return " " + rep(blanks, ' ') + rep(24 - 2 * blanks, '@') + rep(blanks, ' ') + "\n";
    };
    std::string s;
    for (int b = 0; b <= 10; b += 2) s += row(b);
    s += row(0) + " " + label + "\n" + row(0);
    for (int b = 10; b >= 0; b -= 2) s += row(b);
    return s;
}

// The frowning face of the stop dialogues: a blank line, 18 rows after four blanks, a blank line.
inline std::string sorryface() {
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
    std::string s = rep(6, ' ') + "\n";
    for (const char* r : rows) {
        std::string line = rep(4, ' ') + r;
        line.resize(44, ' ');
        s += line + "\n";
    }
    return s + rep(6, ' ') + "\n";
}

// Dialogues answered so that a value is taken: the prompt between dotted lines, and the echo.

// The echo of a taken number, right-aligned in 12 characters, and the closing dotted line.
inline std::string echo12(const std::string& v) {
    return " New value =  " + rj(v, 12) + "\n" + dots();
}

// A yes/no question as it is asked (without the dotted line before it): the question and the
// default word ("Yes" or "No ").
inline std::string yesno_question(const std::string& question, const std::string& dflt) {
    return " " + question + " ?\n Enter (0/1)(n/y)(N/Y)\n" +
           " or return for default value or h for help\n Default = " + dflt + "\n";
}
// A yes/no question answered once: question, default and answer words ("Yes" or "No ").
inline std::string yesno(const std::string& question, const std::string& dflt,
                         const std::string& answer) {
    return dots() + yesno_question(question, dflt) + " New value =  " + answer + "\n" + dots();
}
// inintegdef: value v taken.
inline std::string int_def(const std::string& q, int def, int v) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + i12(def) +
           "\n New value =  " + i12(v) + "\n" + dots();
}
// inintegvindef: value v taken.
inline std::string int_vin_def(const std::string& q, int def, int lo, int hi, int v) {
    return dots() + " Enter " + q + "\n inside  [" + std::to_string(lo) + "," + std::to_string(hi) +
           "]\n or return for default value\n Default = " + i12(def) + "\n New value =  " + i12(v) +
           "\n" + dots();
}
// inrealvindef: the range and default fields as the dialogue prints them, echo field (12 characters).
inline std::string real_vin_def(const std::string& q, const std::string& range,
                                const std::string& def, const std::string& echo) {
    return dots() + " Enter " + q + "\n inside  [" + range + "]\n or return for default value\n" +
           " Default = " + def + "\n New value =  " + echo + "\n" + dots();
}
// inrealdef: default and echo fields (12 characters each).
inline std::string real_def(const std::string& q, const std::string& def, const std::string& echo) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + def +
           "\n New value =  " + echo + "\n" + dots();
}
// inchardef answered with an empty line (the default taken, ichar 32) or with a text: the
// default shown trimmed, the echo padded to the text's width.
inline std::string text_def(const std::string& q, const std::string& def, const std::string& answer,
                            size_t width) {
    return dots() + " Enter " + q + "\n or return for default value\n Default = " + def + "\n" +
           (answer.empty() ? " ichar =  32 => use default value\n" : "") +
           " New value = " + lj(answer.empty() ? def : answer, width) + "\n" + dots();
}
// inchar1 answered with Return: the question, an empty echo.
inline std::string return_prompt(const std::string& q) {
    return dots() + " Enter " + q + "\n New value =  \n" + dots();
}
// The old-style menu choice "your choice" with default 99, answered with a number: the question
// padded to 35 characters, no echo.
inline std::string menu_choice() {
    return dots() + " Enter " + lj("your choice", 35) + "\n or return for default value\n" +
           " Default =           99\n" + dots();
}

// The program's own texts that the tests of several files look for, each written once here: a
// changed text is edited here and the transcripts are regenerated. A text is given without the
// leading blank of its console line (L makes the line).

// How a run ends: the farewell after the end-of-run frame of a quit, and the lines on standard
// error (notice: the program's name, ": ", the text and a newline).
inline std::string farewell() {
    return L("SEE YOU LATER ...") + L("              ... ZANDERVOLKE !");
}
inline std::string notice(const std::string& text, const std::string& program = "tavernolisk") {
    return program + ": " + text + "\n";
}
inline const std::string kRunIsEnded = "the run is ended";
inline const std::string kEndOfInput = "end of input; " + kRunIsEnded;
inline std::string signal_ended(const std::string& name) {
    return name + " received; " + kRunIsEnded;
}
inline std::string console_gone(const std::string& reason) {
    return "the console output cannot be written (" + reason + "); " + kRunIsEnded;
}
inline const std::string kRunStopped = "run stopped";
// The lines of the files a run could not save, written as it ends.
inline std::string plot_lost(const std::string& file) {
    return "could not write the PostScript plot file " + file + "; the plot is not saved";
}
inline std::string plot_kept(const std::string& file, const std::string& reason,
                             const std::string& kept) {
    return "could not write the PostScript plot file " + file + " (" + reason +
           "); the plot is kept in " + kept;
}
inline std::string settings_lost(const std::string& file) {
    return "could not write the settings file " + file + "; the settings are not saved";
}

// The stop dialogues: the advice before the question, the lines after the answer, and the note
// of a stop after an unrecoverable error.
inline const std::string kResumeAdvised = "RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED";
inline const std::string kQuitAdvised = "UNRECOVERABLE ERROR ==> QUITTING ADVISED";
inline const std::string kQuitAdvisedBox = "UNRECOVERABLE ERROR =====> QUITTING ADVISED";
inline const std::string kResuming = "RESUMING EXECUTION";
inline std::string twilight() {
    return L("ENTERING THE TWILIGHT ZONE OF COMPUTING !") +
           L("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
}
inline const std::string kStoppedByUser = "EXECUTION STOPPED BY USER";
inline const std::string kAfterRecoverable = "AFTER RECOVERABLE ERROR";
inline const std::string kAfterUnrecoverable = "AFTER UNRECOVERABLE ERROR";
inline const std::string kStoppedAfterError = "EXECUTION STOPPED AFTER ERROR";
inline const std::string kStoppedByProgram = "EXECUTION STOPPED BY PROGRAM";
inline std::string author_note() {
    return L("Copying the above information") + L("and sending it to the program author") +
           L("might be helpful");
}

// The main menu's frame head.
inline std::string main_menu_head() { return frame_head("tavernolisk"); }
// The box of a file that could not be opened, up to its pause: the name as shown, the system's
// reason when a path was tried.
inline std::string open_retry(const std::string& name, const std::string& reason = "") {
    return warning_head("opef2      ") + " COULD NOT OPEN FILE " + name + "\n" +
           (reason.empty() ? "" : " " + reason + "\n") + " ===> RETRYING\n" + pause();
}
// The announcement of the angle constants.
inline std::string angles_init() {
    return L("Initializing /trig/ block") + L("Initializing /anglerad/ block");
}

// Boxes and menu lines of several libraries.
inline const std::string kNoAction = "===> NO ACTION";  // an unknown inter
inline const std::string kMenuExit = "EXIT ..........................99";
inline const std::string kNotAllData = "===> WILL NOT PLOT ALL THE DATA";  // too many points
inline const std::string kOnlyOnePoint = "===> WILL PLOT ONLY ONE POINT";
inline const std::string kUpstream = "===> UPSTREAM PROBLEM ?";    // no point at all
inline const std::string kCannotInvert = "=> Cannot Invert B";     // minv2d's box
inline const std::string kNoRealSize = "Cannot get size of real";  // a field for a NaN
inline const std::string kPlotAlreadyOpen = "Plot file or window is already opened";
inline const std::string kPlotAlreadyClosed = "The plot window or file is already closed";

// The start-up announcements of the stereonet settings.
inline const std::string kInitStereographic = "INITIALIZING STEREOGRAPHIC PROJECTION";
inline const std::string kInitSchmidt = "INITIALIZING SCHMIDT PROJECTION";
inline const std::string kInitWulff = "INITIALIZING WULFF PROJECTION";
inline const std::string kProjectionMenu = "STEREOGRAPHIC PROJECTION SET UP";
inline const std::string kInitFrame = "INITIALIZING STEREO FRAME";
inline const std::string kInitAxisSymbols = "INITIALIZING STEREOPLOT AXIS SYMBOLS";
inline const std::string kAxisSymbolMenu = "STEREOPLOT AXIS SYMBOLS";
inline const std::string kInitGreatCircles = "INITIALIZING GREAT CIRCLE PARAMETERS";

// The PostScript device's lines.
inline const std::string kPsSettingsWritten = "vekto7_ini.txt updated or created";
inline const std::string kPsChooseFile = "Choose postcript plot file name";
inline const std::string kPsClosePrompt = "CR = Return to close the PostScript file";
inline const std::string kPsClosed = "The PostScript plot file is closed";
inline const std::string kPsNotSaved = "The PostScript plot file is not saved";
inline const std::string kPlotNotSaved = "===> THE PLOT FILE IS NOT SAVED";
// Either device's settings box of a file it could not write.
inline const std::string kSettingsNotSaved = "===> SETTINGS NOT SAVED";

// The window device's lines.
inline const std::string kQzSettingsWritten = "wendo1_ini_u.txt updated or created";
inline const std::string kQzOpening = "OPENING QUARTZ WINDOW";
inline const std::string kQzClosePrompt = "CR = Return to dispose of the plot";
inline const std::string kQzClosed = "The plot window is closed";
inline const std::string kNoDisplay =
    "no display can be opened; the plot window cannot be shown (the plot is drawn off-screen)";

// Counting and searching in console text.

// The lines of a text, without their newlines.
inline std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> v;
    size_t p = 0;
    while (p < s.size()) {
        size_t nl = s.find('\n', p);
        if (nl == std::string::npos) nl = s.size();
        v.push_back(s.substr(p, nl - p));
        p = nl + 1;
    }
    return v;
}

// How often part occurs in text (overlapping occurrences counted).
inline size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// True when text ends with end.
inline bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The lines of text that contain what.
inline int count_lines_with(const std::string& text, const std::string& what) {
    int n = 0;
    for (const auto& l : lines_of(text))
        if (l.find(what) != std::string::npos) ++n;
    return n;
}

// True when the lines follow one another somewhere in out (each line without its newline).
inline bool has_block(const std::string& out, const std::vector<std::string>& ls) {
    std::string block;
    for (const std::string& l : ls) block += l + "\n";
    return out.find(block) != std::string::npos;
}

}  // namespace expect

// Stop dialogues that end an error box with a STOP or RESUME question, and the frowning face.
#pragma once

// Closes an error box with the STOP question: gravity 0 recoverable (default No), any other
// value unrecoverable (frowning face, default Yes). Yes ends the run; No pauses and closes.
void errortail01(const int& igrav);

// Stop-or-resume by gravity: 0 asks RESUME (default Yes), 1 asks STOP (default Yes), 2 ends
// the run without a question; any other value returns at once.
void errorstop(const int& igrav);

// The frowning-face picture on the standard output unit.
void sorryface();

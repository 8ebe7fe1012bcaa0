// The stereonet program: start-up, main menu loop, drawing commands and end of the run.
#pragma once

// Runs the whole program; the run ends through endrun (quit commands, STOP answers, end of input).
void tavernolisk();

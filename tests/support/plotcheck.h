// The judgement of a plot file's text that the whole-run checks apply to every plot they find.
#pragma once

#include <string>
#include <vector>

// What is wrong with the text of a PostScript plot file, "" when nothing is: a number position
// (outside strings and comments) that holds a NaN or an infinity, or page and trailer comments
// out of order (one document: an optional first "%%Page:", page breaks of "%%End Page" and the
// next "%%Page:" numbered on, the last page's "%%End Page" or "%%PageTrailer", then "%%Trailer"
// with "%%Pages:" counting the pages, and "%%EOF" closing it; nothing after it).
std::string plot_fault(const std::string& text);

// An overlay: a fragment without header, beginning with the line "% Ready to go".
bool is_overlay(const std::string& text);

// The flavour an overlay is drawn in: 1 when its first drawing line, the line width that every
// plot begins with, is written with the flavour-1 macro ("... slw"), otherwise 2.
int overlay_flavour(const std::string& text);

// The lines that every plot of flavour 1 or 2 begins with for the default settings (colour,
// portrait, one copy), up to its first page comment: the least body of a plot of the flavour
// that an overlay can be drawn onto.
std::string overlay_base(int flavour);

// The text of a plot file as it is shown: an overlay drawn onto the base of its flavour, any other
// text as it is.
std::string plot_as_shown(const std::string& text);

// The plot files in dir (files beginning with "%!" or overlays) whose text, as shown, plot_fault
// finds wrong, each as its path, ": " and the fault.
std::vector<std::string> faulty_plots(const std::string& dir);

// The judgement of a plot file's text that the whole-run checks apply to every plot they find.
#pragma once

#include <string>
#include <vector>

// What is wrong with the text of a PostScript plot file, "" when nothing is: a number position
// (outside strings and comments) that holds a NaN or an infinity, or a document whose page and
// trailer comments are out of order (each document: an optional first "%%Page:", page breaks of
// "%%End Page" and the next "%%Page:" numbered on, the last page's "%%End Page" or
// "%%PageTrailer", then "%%Trailer" with "%%Pages:" counting the pages, and "%%EOF" closing it;
// nothing after the last "%%EOF").
std::string plot_fault(const std::string& text);

// The plot files in dir (files beginning with "%!" or, for an overlay, "% Ready to go") that
// plot_fault finds wrong, each as its path, ": " and the fault.
std::vector<std::string> faulty_plots(const std::string& dir);

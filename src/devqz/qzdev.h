// Helpers shared by the window device's entries: console lines, colours, bounds rows, text offsets.
#pragma once

#include <string>

#include "ftext.h"
#include "qzplat.h"
#include "say.h"

// Points per centimetre, 72 / 2.54 to float precision: a text height in cm times this, scaled
// by the page's pixels per cm against those at 100 %, is the font size in pixels. The PostScript
// device sizes texts, as all it draws, by its page scale instead: the same value rounded to 28.35.
constexpr float kQzPointsPerCm = 28.346457f;

// Header row of a bounds table whose label column is `width` characters wide.
void qzboundsheader(int width);
// Data row of a bounds table: label, then top, bottom, left and right of r.
void qzboundsrow(ctext label, int width, const qz_rect& r);

// Sets the stroke and/or fill colour of the context from colour index k of the colour table.
void qzsetcolour(int k, bool stroke, bool fill);

// Offsets (device units) that move a text's start on its baseline away from the anchor, for
// alignment magnitude a, measured width w and text height h: left by dx and down by dy.
void qztextoffset(int a, float w, float h, float& dx, float& dy);

// Ends the context and disposes of the window without asking (a run that ends early).
void qzfinish();

// The platform layer of the window device: main screen, plot window and its drawing context,
// over Xlib and Cairo. The window's content lives in an off-screen image that is copied to the
// X window and repaints it on exposure; without a display the image alone is drawn into.
#pragma once

#include "ftext.h"

// A rectangle in global screen pixels (top above bottom: top < bottom).
struct qz_rect {
    int top, left, bottom, right;
};

// A point or a size in context units (pixels, origin bottom-left of the content, y upwards).
struct qz_point {
    float x, y;
};

struct qz_window;   // a plot window
struct qz_port;     // the drawing port of a window
struct qz_context;  // a drawing context begun on a port

// Region codes of qz_window_bounds.
constexpr int kQzRegionTitleBar = 0;  // the title bar of the frame
constexpr int kQzRegionWhole = 32;    // the whole window, frame included
constexpr int kQzRegionContent = 33;  // the content area
constexpr int kQzRegionPort = 40;     // the port, in global pixels

// Path drawing modes of qz_draw_path and text drawing modes of qz_set_text_mode.
constexpr int kQzDrawStroke = 2;
constexpr int kQzDrawFillStroke = 3;
constexpr int kQzTextFill = 0;
constexpr int kQzTextInvisible = 3;

// The main screen's rectangle. Without a display: 0, 0, 900, 1440.
qz_rect qz_screen_bounds();
// Tests: makes qz_screen_bounds answer the given rectangle (nullptr: the real screen again).
void qz_set_screen_bounds(const qz_rect* r);

// A window whose content area is the given rectangle, hidden until qz_window_show. When no
// display can be had, one line on standard error says so (none once a signal has asked the run
// to end) and the window is off-screen only. With no other window open, a connection found lost
// is replaced by a new one first.
qz_window* qz_window_create(const qz_rect& content);
// The title, as bytes taken as ASCII (other bytes show as "?").
void qz_window_set_title(qz_window* w, ctext title);
// Shows the window on the display.
void qz_window_show(qz_window* w);
// The window's drawing port.
qz_port* qz_window_port(qz_window* w);
// The rectangle of a region (kQzRegion...) in global pixels.
qz_rect qz_window_bounds(qz_window* w, int region);
// True while the window is shown on a display.
bool qz_window_on_display(const qz_window* w);
// Tests: the content pixel at (x, y) from the top-left as 0xRRGGBB.
unsigned qz_window_pixel(const qz_window* w, int x, int y);
// The window disappears; w is no longer valid. Nothing waits on the server (nor does the end of
// the program, which cuts the connection rather than close it with the server's reply).
void qz_window_dispose(qz_window* w);

// Tests: the X window of w (0 when off-screen); closes the display connection when no window
// is left, so that the next use opens it afresh (or tries again when none could be opened).
unsigned long qz_window_xid(const qz_window* w);
void qz_close_display();

// Serves the window's events (exposures repaint it from its image) until fd is readable, a
// signal comes or a fraction of a second has passed.
void qz_wait_input(int fd);

// Drawing context on a port: origin bottom-left of the content, x right, y up, one unit a pixel.
// Stroke and fill colours start black, the line width 1, anti-aliasing on.
qz_context* qz_context_begin(qz_port* p);
// Ends a context begun on the port; c is no longer valid. Drawing not yet shown stays so
// (qz_flush shows it): nothing waits on the server.
void qz_context_end(qz_port* p, qz_context* c);
// Anti-aliasing of the following drawing on or off.
void qz_set_antialias(qz_context* c, bool on);
// Colour components 0..1.
void qz_set_stroke_rgb(qz_context* c, float r, float g, float b, float a);
void qz_set_fill_rgb(qz_context* c, float r, float g, float b, float a);
// A path of straight segments: begun empty, moved to and lined to (context units), closed.
void qz_begin_path(qz_context* c);
void qz_move_to(qz_context* c, float x, float y);
void qz_line_to(qz_context* c, float x, float y);
void qz_close_path(qz_context* c);
// Strokes the path with the line width and stroke colour, and empties it.
void qz_stroke_path(qz_context* c);
// Draws the path by mode (kQzDrawStroke or kQzDrawFillStroke) and empties it.
void qz_draw_path(qz_context* c, int mode);
// Line width of the following strokes, context units.
void qz_set_line_width(qz_context* c, float w);
// Selects a font family by name (fontconfig finds its substitute) at a size in pixels; the
// bytes of shown text are taken as MacRoman characters.
void qz_select_font(qz_context* c, ctext name, float size);
// Size of the selected font, pixels.
void qz_set_font_size(qz_context* c, float size);
// Text drawing mode (kQzTextFill or kQzTextInvisible) of the following texts.
void qz_set_text_mode(qz_context* c, int mode);
// Tests: the current font size and line width, context units.
float qz_context_font_size(const qz_context* c);
float qz_context_line_width(const qz_context* c);
// The text position (context units), where the next qz_show_text starts.
void qz_set_text_position(qz_context* c, float x, float y);
qz_point qz_get_text_position(qz_context* c);
// Shows n bytes at the text position (start on the baseline) and advances it by their width.
void qz_show_text(qz_context* c, const char* s, int n);
// Shows n bytes with their start on the baseline at (x, y).
void qz_show_text_at(qz_context* c, float x, float y, const char* s, int n);
// Clears a rectangle (x, y bottom-left, w, h in context units) to transparent black / fills it.
void qz_clear_rect(qz_context* c, float x, float y, float w, float h);
void qz_fill_rect(qz_context* c, float x, float y, float w, float h);
// Flush: all drawing is shown now. Synchronise: it is shown soon (at most a frame later, or
// when the console next waits).
void qz_flush(qz_context* c);
void qz_synchronize(qz_context* c);

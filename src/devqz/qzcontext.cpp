// Platform layer, drawing half: a context on a window's image with bottom-left origin, y up.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qzplat_impl.h"

// Draws lines, polygons, rectangles and MacRoman text through Cairo into a window's image. Callers
// count y upwards from the bottom left, and image_y turns each y over on its way to Cairo, whose y
// runs downwards. While a path is built, its extent is recorded beside it, so that stroking can
// pass the changed box to qz_damage; texts and rectangles pass boxes of their own. qz_flush and
// qz_synchronize then present the image.
struct qz_context {
    // Borrowed: qz_context_end destroys cr but leaves the window alone, so the window must outlive
    // the context.
    qz_window* w;
    cairo_t* cr;
    float stroke[4];
    float fill[4];
    int text_mode;
    float tx, ty;  // text position, context units
    float font_size;
    bool antialias;
    bool has_path;
    double px0, py0, px1, py1;  // extent of the current path's points, image pixels
};

namespace {

// MacRoman bytes 0x80..0xFF as Unicode code points.
const unsigned short kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// MacRoman bytes as UTF-8 into out, which holds 3 bytes a byte (every code point of the table is
// below 0x10000, so no character takes more); control bytes become blanks.
int macroman_to_utf8(const char* s, int n, char* out) {
    int k = 0;
    for (int i = 0; i < n; ++i) {
        unsigned c = (unsigned char)s[i];
        // Control bytes turn into blanks instead of being dropped, so they still take up width in
        // the text.
        if (c < 0x20 || c == 0x7f) c = 0x20;
        if (c >= 0x80) c = kMacRoman[c - 0x80];
        if (c < 0x80) {
            out[k++] = char(c);
        } else if (c < 0x800) {
            out[k++] = char(0xC0 | (c >> 6));
            out[k++] = char(0x80 | (c & 0x3F));
        } else {
            // The table holds 16-bit values, so three bytes are the longest form: 0x20AC becomes
            // E2 82 AC. show_bytes sizes its buffer by this, at n * 3.
            out[k++] = char(0xE0 | (c >> 12));
            out[k++] = char(0x80 | ((c >> 6) & 0x3F));
            out[k++] = char(0x80 | (c & 0x3F));
        }
    }
    return k;
}

// In an image 600 pixels high, y = 100 becomes 500, and y = 0 becomes 600, the bottom edge.
double image_y(const qz_context* c, float y) { return double(c->w->height) - double(y); }

// A coordinate beyond a far bound, or not finite, becomes that far bound on its side (a NaN
// the far negative one), so that Cairo, whose fixed-point coordinates wrap beyond about 8e6
// pixels, never gets it.
float on_canvas(float v) {
    constexpr float kFar = 1.0e6f;  // pixels: off any window, well inside Cairo's range
    // A NaN fails both comparisons and so falls through to -kFar; turning the second test round
    // would let it pass.
    return v > kFar ? kFar : v >= -kFar ? v : -kFar;
}

// Stroke and fill share Cairo's single source, so this must run just before each drawing call.
void use_colour(qz_context* c, const float* rgba) {
    cairo_set_source_rgba(c->cr, rgba[0], rgba[1], rgba[2], rgba[3]);
}

// The extent means something only while has_path is true; the first point of a path overwrites
// what the previous path left there.
void note_point(qz_context* c, double x, double y) {
    if (!c->has_path) {
        c->px0 = c->px1 = x;
        c->py0 = c->py1 = y;
        c->has_path = true;
        return;
    }
    c->px0 = std::min(c->px0, x), c->px1 = std::max(c->px1, x);
    c->py0 = std::min(c->py0, y), c->py1 = std::max(c->py1, y);
}

// Marks the current path's box, widened by the line, as changed.
void damage_path(qz_context* c) {
    if (!c->has_path) return;
    // The margin on each side is the whole line width plus 2 pixels, so a line of width 1 gives 3.
    double m = cairo_get_line_width(c->cr) + 2.0;
    qz_damage(c->w, c->px0 - m, c->py0 - m, c->px1 + m, c->py1 + m);
}

// Cairo's path and the flag are cleared together; otherwise the next damage box would still
// include the old points.
void end_path(qz_context* c) {
    cairo_new_path(c->cr);
    c->has_path = false;
}

// Shows or measures n bytes at (x, y) context units; returns the advance in context units.
qz_point show_bytes(qz_context* c, float x, float y, const char* s, int n) {
    // An empty text has no advance, so the text position stays where it is.
    if (n <= 0) return {0, 0};
    char stack_buf[1024];
    // Up to 341 characters (1023 bytes) fit on the stack; a longer text goes to the heap and is
    // deleted at the end.
    char* utf8 = n * 3 <= int(sizeof stack_buf) ? stack_buf : new char[size_t(n) * 3];
    int len = macroman_to_utf8(s, n, utf8);
    cairo_scaled_font_t* sf = cairo_get_scaled_font(c->cr);
    cairo_glyph_t* glyphs = nullptr;
    int nglyphs = 0;
    qz_point adv{0, 0};
    double ox = x, oy = image_y(c, y);
    // Cairo allocates the glyph array because glyphs starts as null. If the conversion fails,
    // nothing is drawn and the advance stays zero.
    if (cairo_scaled_font_text_to_glyphs(sf, ox, oy, utf8, len, &glyphs, &nglyphs, nullptr, nullptr,
                                         nullptr) == CAIRO_STATUS_SUCCESS &&
        nglyphs > 0) {
        cairo_text_extents_t ext;
        cairo_scaled_font_glyph_extents(sf, glyphs, nglyphs, &ext);
        // The y advance changes sign because Cairo counts it downwards and the context upwards.
        adv = {float(ext.x_advance), float(-ext.y_advance)};
        // Invisible text skips the drawing but still returns its advance, which is how detext2
        // measures a width before placing the text.
        if (c->text_mode != kQzTextInvisible) {
            use_colour(c, c->fill);
            cairo_show_glyphs(c->cr, glyphs, nglyphs);
            // The bearings lead from the text's origin to the top left corner of its inked box,
            // which can differ from the origin.
            double x0 = ox + ext.x_bearing, y0 = oy + ext.y_bearing;
            qz_damage(c->w, x0 - 2, y0 - 2, x0 + ext.width + 2, y0 + ext.height + 2);
        }
    }
    cairo_glyph_free(glyphs);
    if (utf8 != stack_buf) delete[] utf8;
    return adv;
}

}  // namespace

qz_context* qz_context_begin(qz_port* p) {
    qz_context* c = new qz_context{};
    c->w = p->w;
    c->cr = cairo_create(p->w->image);
    // The braces above zero all members, so only alpha needs setting to make both colours opaque
    // black.
    c->stroke[3] = c->fill[3] = 1.0f;
    c->text_mode = kQzTextFill;
    c->font_size = 12.0f;
    c->antialias = true;
    // Set explicitly because Cairo's own default width is 2.
    cairo_set_line_width(c->cr, 1.0);
    cairo_set_line_cap(c->cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(c->cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_font_size(c->cr, c->font_size);
    return c;
}

void qz_context_end(qz_port*, qz_context* c) {
    if (!c) return;
    cairo_destroy(c->cr);
    delete c;
}

// Lines and text have separate settings in Cairo, so both are changed. The font options are
// fetched first, so that only their anti-aliasing is altered.
void qz_set_antialias(qz_context* c, bool on) {
    c->antialias = on;
    cairo_set_antialias(c->cr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_get_font_options(c->cr, fo);
    cairo_font_options_set_antialias(fo, on ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(c->cr, fo);
    cairo_font_options_destroy(fo);
}

// Only stored here; Cairo gets the colour at the next stroke.
void qz_set_stroke_rgb(qz_context* c, float r, float g, float b, float a) {
    c->stroke[0] = r, c->stroke[1] = g, c->stroke[2] = b, c->stroke[3] = a;
}

void qz_set_fill_rgb(qz_context* c, float r, float g, float b, float a) {
    c->fill[0] = r, c->fill[1] = g, c->fill[2] = b, c->fill[3] = a;
}

void qz_begin_path(qz_context* c) { end_path(c); }

void qz_move_to(qz_context* c, float x, float y) {
    // Clamping comes first so that Cairo's path and the recorded extent hold the same point.
    x = on_canvas(x), y = on_canvas(y);
    cairo_move_to(c->cr, x, image_y(c, y));
    note_point(c, x, image_y(c, y));
}

void qz_line_to(qz_context* c, float x, float y) {
    x = on_canvas(x), y = on_canvas(y);
    cairo_line_to(c->cr, x, image_y(c, y));
    note_point(c, x, image_y(c, y));
}

// The closing segment joins points already recorded, so the extent needs no update.
void qz_close_path(qz_context* c) { cairo_close_path(c->cr); }

void qz_stroke_path(qz_context* c) {
    // Must come before has_path is reset, since damage_path does nothing without it.
    damage_path(c);
    use_colour(c, c->stroke);
    cairo_stroke(c->cr);
    c->has_path = false;
}

void qz_draw_path(qz_context* c, int mode) {
    damage_path(c);
    if (mode == kQzDrawFillStroke) {
        use_colour(c, c->fill);
        // The path is preserved for the stroke that follows, which puts the outline on top of the
        // fill.
        cairo_fill_preserve(c->cr);
    }
    use_colour(c, c->stroke);
    cairo_stroke(c->cr);
    c->has_path = false;
}

void qz_set_line_width(qz_context* c, float w) { cairo_set_line_width(c->cr, w); }

void qz_select_font(qz_context* c, ctext name, float size) {
    char family[256];
    // A name is cut to 255 bytes to leave room for the terminating zero that Cairo needs.
    int n = std::min(name.n, int(sizeof family) - 1);
    std::memcpy(family, name.p, size_t(n));
    family[n] = 0;
    cairo_select_font_face(c->cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    qz_set_font_size(c, size);
}

void qz_set_font_size(qz_context* c, float size) {
    c->font_size = size;
    cairo_set_font_size(c->cr, size);
}

void qz_set_text_mode(qz_context* c, int mode) { c->text_mode = mode; }

float qz_context_font_size(const qz_context* c) { return c->font_size; }

float qz_context_line_width(const qz_context* c) { return float(cairo_get_line_width(c->cr)); }

void qz_set_text_position(qz_context* c, float x, float y) {
    c->tx = on_canvas(x), c->ty = on_canvas(y);
}

qz_point qz_get_text_position(qz_context* c) { return {c->tx, c->ty}; }

// Moves the text position by the advance even in invisible mode, so the difference between two
// position readings gives the text's width.
void qz_show_text(qz_context* c, const char* s, int n) {
    qz_point adv = show_bytes(c, c->tx, c->ty, s, n);
    c->tx += adv.x;
    c->ty += adv.y;
}

void qz_show_text_at(qz_context* c, float x, float y, const char* s, int n) {
    x = on_canvas(x), y = on_canvas(y);
    qz_point adv = show_bytes(c, x, y, s, n);
    c->tx = x + adv.x;
    c->ty = y + adv.y;
}

void qz_clear_rect(qz_context* c, float x, float y, float w, float h) {
    // Save and restore confine the clear operator to this rectangle; left in force, it would make
    // later drawing erase.
    cairo_save(c->cr);
    cairo_new_path(c->cr);
    cairo_set_operator(c->cr, CAIRO_OPERATOR_CLEAR);
    // y is the lower edge, so the top comes from y + h: with height 600, y = 100 and h = 50 it is
    // 450, and the box reaches down to 500.
    double top = image_y(c, y + h);
    cairo_rectangle(c->cr, x, top, w, h);
    cairo_fill(c->cr);
    cairo_restore(c->cr);
    qz_damage(c->w, x, top, double(x) + w, top + h);
    c->has_path = false;
}

void qz_fill_rect(qz_context* c, float x, float y, float w, float h) {
    // Any path under construction is discarded, so a rectangle must not be drawn between
    // qz_begin_path and its stroke.
    cairo_new_path(c->cr);
    double top = image_y(c, y + h);
    cairo_rectangle(c->cr, x, top, w, h);
    use_colour(c, c->fill);
    cairo_fill(c->cr);
    qz_damage(c->w, x, top, double(x) + w, top + h);
    c->has_path = false;
}

void qz_flush(qz_context* c) {
    // Completes Cairo's pending drawing into the image before it is presented.
    cairo_surface_flush(c->w->image);
    qz_present(c->w, true);
}

void qz_synchronize(qz_context* c) {
    cairo_surface_flush(c->w->image);
    qz_present(c->w, false);
}

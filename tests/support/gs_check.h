// Ghostscript check of a PostScript file: renders it and reports errors and pages.
#pragma once

#include <string>
#include <vector>

struct gs_result {
    bool ran = false;  // Ghostscript could be started
    int exit_status = -1;
    bool error = false;               // Ghostscript reported an error
    int pages = 0;                    // pages shown
    std::vector<std::string> bboxes;  // "%%BoundingBox: ..." of each page
    std::string log;                  // everything Ghostscript printed
};

// Renders path with the bbox device. prelude: a PostScript file run first (for example one
// defining procedure sets that the plot file names but does not contain), or "".
gs_result gs_check(const std::string& path, const std::string& prelude = "");

// The plot file at path ends with "%%EOF" and renders without error, showing the pages it
// ends ("%%End Page", an Illustrator file's last "%%PageTrailer") and, in a file of the plain
// flavours, the pages it begins ("%%Page:"): pages pages, or at least one when pages is 0.
// prelude as for gs_check; what names the case in the failure messages.
void expect_plot_renders(const std::string& path, int pages, const std::string& what = "",
                         const std::string& prelude = "");

// Renders page 1 of path to a PNG file at the given resolution; true on success.
bool gs_png(const std::string& path, const std::string& png, int dpi = 36,
            const std::string& prelude = "");

// Page 1 of a file in grey levels (0 black, 255 white), row by row from the top; empty when it
// could not be rendered.
struct gs_raster {
    int width = 0, height = 0;
    std::vector<unsigned char> grey;
};
gs_raster gs_grey(const std::string& path, int dpi = 36, const std::string& prelude = "");

// The 42 macro lines of the Compressed prologue, which a flavour-1 overlay uses without holding.
const std::vector<std::string>& compressed_prologue();

// Path of a PostScript prelude defining the Illustrator 88 procedure sets and operators that
// flavour-3 files use (written into the current folder). Its Adobe_Illustrator881 terminate
// shows the last page, as a viewer of the document would.
std::string ai_prelude();

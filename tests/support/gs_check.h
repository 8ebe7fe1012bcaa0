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
// ends ("%%End Page", an Illustrator file's last "%%PageTrailer") and, in a document of the
// plain flavours that is no overlay, the pages it begins ("%%Page:"): pages pages, or at least one
// when pages is 0. prelude as for gs_check; what names the case in the failure messages.
void expect_plot_renders(const std::string& path, int pages, const std::string& what = "",
                         const std::string& prelude = "");

// Renders page 1 of path to a PNG file at the given resolution; true on success.
bool gs_png(const std::string& path, const std::string& png, int dpi = 36,
            const std::string& prelude = "");

// Path of a PostScript prelude defining the Illustrator 88 procedure sets and operators that
// flavour-3 files use (written into the current folder). Its Adobe_Illustrator881 terminate
// shows the last page, as a viewer of the document would.
std::string ai_prelude();

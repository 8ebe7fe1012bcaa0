// Runs Ghostscript on a plot file.
#include "gs_check.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "console_run.h"
#include "expect_lines.h"

namespace {

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

int run(const std::string& cmd, std::string& out) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t k;
    while ((k = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, k);
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace

gs_result gs_check(const std::string& path, const std::string& prelude) {
    gs_result r;
    std::string cmd = "gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox ";
    if (!prelude.empty()) cmd += quote(prelude) + " ";
    cmd += quote(path) + " 2>&1";
    r.exit_status = run(cmd, r.log);
    r.ran = r.exit_status >= 0 && r.log.find("not found") == std::string::npos;
    std::istringstream in(r.log);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("%%BoundingBox:", 0) == 0) {
            ++r.pages;
            r.bboxes.push_back(line);
        }
        if (line.find("Error:") != std::string::npos ||
            line.find("Unrecoverable") != std::string::npos)
            r.error = true;
    }
    if (r.exit_status != 0) r.error = true;
    return r;
}

void expect_plot_renders(const std::string& path, int pages, const std::string& what,
                         const std::string& prelude) {
    using expect::count_of;
    const std::string text = read_file(path);
    EXPECT_TRUE(expect::ends_with(text, "%%EOF\n"))
        << path << " " << what << ": no \"%%EOF\" at the end";
    const gs_result g = gs_check(path, prelude);
    ASSERT_TRUE(g.ran) << path << " " << what;
    EXPECT_FALSE(g.error) << path << " " << what << "\n" << g.log;
    if (pages)
        EXPECT_EQ(g.pages, pages) << path << " " << what;
    else
        EXPECT_GE(g.pages, 1) << path << " " << what;
    EXPECT_EQ(size_t(g.pages),
              count_of(text, "\n%%End Page\n") + count_of(text, "\n%%PageTrailer\n"))
        << path << " " << what;
    // The plain flavours begin each page of a document with "%%Page:"; an Illustrator file
    // (without one on its first page) and an overlay (a second document start) do not.
    const bool plain = text.compare(0, 2, "%!") == 0 && text.compare(0, 10, "%!PS-Adobe") != 0 &&
                       count_of(text, "\n% Ready to go\n") == 1;
    if (plain) {
        EXPECT_EQ(size_t(g.pages), count_of(text, "%%Page:")) << path << " " << what;
    }
}

bool gs_png(const std::string& path, const std::string& png, int dpi, const std::string& prelude) {
    std::string out;
    std::string cmd =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -dFirstPage=1 -dLastPage=1 -sDEVICE=png16m -r" +
        std::to_string(dpi) + " -sOutputFile=" + quote(png) + " ";
    if (!prelude.empty()) cmd += quote(prelude) + " ";
    cmd += quote(path) + " 2>&1";
    return run(cmd, out) == 0;
}

std::string ai_prelude() {
    const std::string path = "ai88_prelude.ps";
    std::ofstream(path, std::ios::binary)
        << "/procset { 2 dict begin /initialize {} def /terminate {} def currentdict end } def\n"
           "/Adobe_packedarray procset def\n"
           "/Adobe_cmykcolor procset def\n"
           "/Adobe_cshow procset def\n"
           "/Adobe_customcolor procset def\n"
           "/Adobe_Illustrator881 procset dup /terminate { showpage } put def\n"
           "/m { moveto } def /l { lineto } def /S { stroke } def\n"
           "/s { closepath stroke } def /b { closepath gsave fill grestore stroke } def\n"
           "/w { setlinewidth } def /G { setgray } def /g { pop } def\n"
           "/z { pop pop pop /aisize exch def pop\n"
           "     /Helvetica findfont aisize scalefont setfont } def\n"
           "/e { /aimatrix exch def } def\n"
           "/t { gsave aimatrix concat 0 0 moveto show grestore } def\n"
           "/T { } def\n";
    return path;
}

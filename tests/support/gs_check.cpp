// Runs Ghostscript on a plot file.
#include "gs_check.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cctype>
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
    // The plain flavours begin each page with "%%Page:" (an overlay drawn onto the body of a
    // one-page plot goes on with its numbering); an Illustrator file has none on its first page.
    const bool plain = text.compare(0, 2, "%!") == 0 && text.compare(0, 10, "%!PS-Adobe") != 0;
    if (plain) {
        EXPECT_EQ(size_t(g.pages), count_of(text, "%%Page:")) << path << " " << what;
    }
}

namespace {

// Renders page 1 of path with the device into out at the given resolution; true on success.
bool gs_page1(const std::string& path, const std::string& device, const std::string& out, int dpi,
              const std::string& prelude) {
    std::string log;
    std::string cmd =
        "gs -q -dSAFER -dBATCH -dNOPAUSE -dFirstPage=1 -dLastPage=1 -sDEVICE=" + device + " -r" +
        std::to_string(dpi) + " -sOutputFile=" + quote(out) + " ";
    if (!prelude.empty()) cmd += quote(prelude) + " ";
    cmd += quote(path) + " 2>&1";
    return run(cmd, log) == 0;
}

}  // namespace

bool gs_png(const std::string& path, const std::string& png, int dpi, const std::string& prelude) {
    return gs_page1(path, "png16m", png, dpi, prelude);
}

gs_raster gs_grey(const std::string& path, int dpi, const std::string& prelude) {
    gs_raster r;
    const std::string pgm = path + ".pgm";
    if (!gs_page1(path, "pgmraw", pgm, dpi, prelude)) return r;
    const std::string data = read_file(pgm);
    std::remove(pgm.c_str());
    // "P5", width, height and the largest value (255), with "#" comment lines between them,
    // one blank, then a byte a pixel.
    size_t at = 0;
    auto number = [&](long& v) {
        for (;;) {
            while (at < data.size() && std::isspace((unsigned char)data[at])) ++at;
            if (at >= data.size() || data[at] != '#') break;
            at = data.find('\n', at);
        }
        const size_t from = at;
        v = 0;
        while (at < data.size() && std::isdigit((unsigned char)data[at]))
            v = v * 10 + (data[at++] - '0');
        return at > from && at - from < 9;
    };
    long w = 0, h = 0, max = 0;
    if (data.compare(0, 2, "P5") != 0) return r;
    at = 2;
    if (!number(w) || !number(h) || !number(max) || max != 255 || w <= 0 || h <= 0) return r;
    ++at;
    if (data.size() != at + size_t(w) * size_t(h)) return r;
    r.width = int(w);
    r.height = int(h);
    r.grey.assign(data.begin() + long(at), data.end());
    return r;
}

// Written out by hand, apart from the device's own list: what the tests expect a flavour-1 file
// to hold.
const std::vector<std::string>& compressed_prologue() {
    static const std::vector<std::string> m = {"/L {lineto} def",
                                               "/D {rlineto} def",
                                               "/M {moveto} def",
                                               "/G {rmoveto} def",
                                               "/slw {setlinewidth} def",
                                               "/stg {setgray} def",
                                               "/sym {findfont exch scalefont setfont} def",
                                               "/HPP {/Helvetica} def",
                                               "/HBP {/Helvetica-Bold} def",
                                               "/HPI {/Helvetica-Oblique} def",
                                               "/HBI {/Helvetica-BoldOblique} def",
                                               "/TPP {/Times-Roman}def",
                                               "/TBP {/Times-Bold} def",
                                               "/TPI {/Times-Italic} def",
                                               "/TBI {/Times-BoldItalic} def",
                                               "/CPP {/Courier} def",
                                               "/CBP {/Courier-Bold} def",
                                               "/CPI {/Courier-Oblique} def",
                                               "/CBI {/Courier-BoldOblique} def",
                                               "/SPP {/Symbol} def",
                                               "/SBP {/Symbol-Bold} def",
                                               "/SPI {/Symbol-Oblique} def",
                                               "/SBI {/Symbol-BoldOblique} def",
                                               "/np {newpath} def",
                                               "/sk {stroke} def",
                                               "/cp {closepath} def",
                                               "/gs {gsave} def",
                                               "/gr {grestore} def",
                                               "/dot {sk arc gs stg fill gr sk} def",
                                               "/dotf {sk arc gs stg fill gr np} def",
                                               "/bx {3 {D} repeat cp gs stg fill gr sk} def",
                                               "/bxf {3 {D} repeat cp gs stg fill gr np} def",
                                               "/rect {3 {L} repeat cp gs stg fill gr sk} def",
                                               "/rectf {3 {L} repeat cp gs stg fill gr np} def",
                                               "/tri {D D cp gs stg fill gr sk} def",
                                               "/trif {D D cp gs stg fill gr np} def",
                                               "/pie {sk M arc cp gs stg fill gr sk} def",
                                               "/x {D G D sk} def",
                                               "/R {rotate} def",
                                               "/sl {dup stringwidth pop} def",
                                               "/sh {show} def",
                                               "/sd {setdash} def"};
    return m;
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

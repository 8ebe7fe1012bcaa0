// Runs Ghostscript on a plot file.
#include "gs_check.h"

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <sstream>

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

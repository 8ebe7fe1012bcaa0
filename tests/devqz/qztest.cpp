// Helpers of the window device tests: console blocks, a fresh device, the core's attributes.
#include "qztest.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>

#include "device.h"
#include "iocom.h"
#include "plotrec.h"
#include "qzdev.h"
#include "qzrec.h"

// Gives a test its own current directory and puts the device and plot records into a known state.
// core_defaults writes only some fields of plt2blk, so a clean start needs qz_reset before it.
scratch_dir::scratch_dir() {
    char* cwd = getcwd(nullptr, 0);
    old_ = cwd ? cwd : ".";
    std::free(cwd);
    std::string tmpl = old_ + "/qzXXXXXX";
    // dir_ is set only when both calls succeed, so an empty dir_ tells the destructor there is
    // nothing to delete.
    if (mkdtemp(tmpl.data()) && chdir(tmpl.c_str()) == 0) dir_ = tmpl;
}

scratch_dir::~scratch_dir() {
    // The old directory is made current first, and nothing is deleted if that fails.
    if (chdir(old_.c_str()) != 0 || dir_.empty()) return;
    std::string cmd = "rm -rf '" + dir_ + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
}

void qz_reset() {
    device_reset();
    plt1blk = {};
    plt2blk = {};
    qz_set_screen_bounds(nullptr);
}

void core_defaults() {
    // Background white, colour 1 black, 2 red, 8 a light grey fill.
    for (int k = 0; k <= 12; ++k) plt2blk.red[k] = plt2blk.green[k] = plt2blk.blue[k] = 0.0f;
    plt2blk.red[0] = plt2blk.green[0] = plt2blk.blue[0] = 100.0f;
    plt2blk.red[2] = 100.0f;
    plt2blk.red[8] = plt2blk.green[8] = plt2blk.blue[8] = 80.0f;
    plt2blk.colorflag = 1;
    plt2blk.ncolor = 12;
    plt2blk.linecolor = 1;
    plt2blk.txtcolor = 1;
    plt2blk.fillstyle = 1;
    plt2blk.fillcolor = 8;
    plt2blk.txtheight = 0.5f;
    plt2blk.just = -1;
}

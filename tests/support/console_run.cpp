// In-memory console runs for transcript tests.
#include "console_run.h"

#include <fstream>
#include <sstream>

#include "iocom.h"
#include "runend.h"
#include "units.h"

void iocom_standard() {
    iocom = {};
    iocom.iuin = 5;
    iocom.iuout = 6;
    iocom.iuerrin = 5;
    iocom.iuerrout = 6;
    iocom.lpause = 1;
    iocom.lwito[0] = 1;
    iocom.lwito[1] = 1;
    iocom.lwito[2] = 0;
}

transcript run_console(const std::string& input, const std::function<void()>& body) {
    transcript t;
    console_memory(input);
    try {
        body();
    } catch (const run_end& e) {
        t.status = e.status;
        t.ended = true;
    }
    t.out = console_output();
    t.err = console_errors();
    console_stdio();
    return t;
}

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void write_file(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

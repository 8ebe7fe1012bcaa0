// The plotting core's records back to program start.
#include "plotrec.h"

void plot_reset() {
    plt1blk = {};
    plt2blk = {};
    pltcharblk = {};
    pltbuff1 = {};
}

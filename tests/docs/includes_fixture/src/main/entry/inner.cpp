// Includes a header of its own library from a subfolder.
#include "../tavernolisk.h"

// Reaches into another library past the include folders.
#include "../plot/attrset.h"
#include <../plot/plotcore.h>
#include "units.h"

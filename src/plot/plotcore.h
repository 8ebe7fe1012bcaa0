// The whole plotting core: transforms, subplots, life cycle, drawing and setters. Its records are
// in the device interface's plotrec.h, which plot does not pass on.
#pragma once

#include "attrset.h"
#include "colortable.h"
#include "drawline.h"
#include "plotlife.h"
#include "subplot.h"
#include "symbol.h"
#include "transform.h"

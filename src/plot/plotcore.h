// The whole plotting core: records, transforms, subplots, life cycle, drawing and setters.
#pragma once

#include "attrset.h"
#include "colortable.h"
#include "drawline.h"
#include "plotlife.h"
#include "plotrec.h"
#include "subplot.h"
#include "symbol.h"
#include "transform.h"

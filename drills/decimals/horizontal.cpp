#include "drills/decimals/horizontal.h"

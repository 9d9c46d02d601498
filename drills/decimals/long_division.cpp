#include "drills/decimals/long_division.h"

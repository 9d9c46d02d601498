#include "drills/decimals/vertical_multiplication.h"

#include "drills/fractions/fraction_subtraction.h"

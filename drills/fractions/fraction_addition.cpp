#include "drills/fractions/fraction_addition.h"

#include "drills/fractions/fraction_to_decimal.h"

#include "drills/hundred_square/hundred_square.h"

#include "drills/common/numbers.h"

#include "drills/decimals/order_of_operations.h"

#include "drills/elevator/elevator_multiplication.h"

#include "drills/elevator/elevator_addition.h"

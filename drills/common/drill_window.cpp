#include "drills/common/drill_window.h"

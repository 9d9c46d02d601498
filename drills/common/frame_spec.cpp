#include "drills/common/frame_spec.h"

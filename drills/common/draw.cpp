#include <cmath>

#include "drills/common/numbers.h"
#include "platform/random.h"

namespace drills {

std::int32_t DrawWhole(std::int32_t n, std::int32_t k) {
  // The product is formed in double precision from the single as drawn; since r < 1 the
  // floor never reaches n.
  const double r = static_cast<double>(platform::NextRandom());
  return static_cast<std::int32_t>(std::floor(r * static_cast<double>(n))) + k;
}

}  // namespace drills

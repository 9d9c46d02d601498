#include "resources/pictures.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function of the global namespace: it is called from here.
static void RegisterResourceFile() { Q_INIT_RESOURCE(resources); }

namespace resources {

void RegisterPictures() {
  static const bool registered = [] {
    RegisterResourceFile();
    return true;
  }();
  (void)registered;
}

}  // namespace resources

// The one main of the window tests: a QApplication on Qt's offscreen platform, made before any
// test runs (also when CTest lists the tests at build time).
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/look.h"
#include "platform/style.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  platform::InstallProgramStyle();
  QApplication app(argc, argv);
  platform::TurnOffStyleImageCache();
  return RUN_ALL_TESTS();
}

// A program that ends while its print job still waits for the print server: it opens the menu,
// presses "印刷", reads one line from standard input (its parent's word that the server holds
// the job) and ends as the program does, windows and application destroyed. Exits 0.
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "platform/look.h"
#include "platform/style.h"
#include "shell/program.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::InstallProgramStyle();
  QApplication app(argc, argv);
  platform::TurnOffStyleImageCache();
  {
    shell::Program program([] {});
    program.ShowMenu();
    QTest::mouseClick(program.Menu().PrintButton(), Qt::LeftButton);
    char line[8];
    if (!std::fgets(line, sizeof line, stdin)) return 2;
    program.QuitProgram();
  }
  return 0;
}

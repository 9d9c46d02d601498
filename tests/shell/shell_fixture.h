#pragma once
// What the shell's tests share: a settings scope of their own in a temporary folder, a
// scripted message box and printer, and a program whose quitting is recorded, not done.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/seams.h"
#include "shell/program.h"

namespace shell_test {

// QSettings of the tests go to a temporary folder, never to the user's own settings.
class TemporarySettings {
 public:
  TemporarySettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir_.path() + "/system");
    QCoreApplication::setOrganizationName(QStringLiteral("Korvi"));
    QCoreApplication::setApplicationName(QStringLiteral("perno-test"));
    QSettings().clear();
  }
  // The bytes of the settings file, as a reader of the disk would see them.
  QByteArray FileBytes() const {
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

struct ShownMessage {
  QWidget* owner;
  QString text;
  QString title;
};

// Answers every message box at once ("OK") and remembers what it showed.
class ScriptedMessageBox final : public platform::MessageBoxService {
 public:
  ScriptedMessageBox() { platform::SetMessageBoxService(this); }
  ~ScriptedMessageBox() override { platform::SetMessageBoxService(nullptr); }
  void ShowMessage(QWidget* owner, const QString& text, const QString& title) override {
    shown.push_back({owner, text, title});
  }
  std::vector<ShownMessage> shown;
};

class ScriptedPrinter final : public platform::PrinterService {
 public:
  explicit ScriptedPrinter(bool succeeds = true) : succeeds_(succeeds) {
    platform::SetPrinterService(this);
  }
  ~ScriptedPrinter() override { platform::SetPrinterService(nullptr); }
  bool PrintImage(const QImage& image) override {
    jobs.push_back(image);
    return succeeds_;
  }
  std::vector<QImage> jobs;

 private:
  bool succeeds_;
};

// A program of its own for every test; QuitProgram's end of the event loop is counted.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() : program([this] { ++quits; }) {}
  TemporarySettings settings;
  int quits = 0;
  shell::Program program;
};

// Every top-level window of the application that can be seen now.
inline std::vector<QWidget*> VisibleWindows() {
  std::vector<QWidget*> visible;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) visible.push_back(w);
  }
  return visible;
}

// Runs deleteLater() and queued calls.
inline void Settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace shell_test

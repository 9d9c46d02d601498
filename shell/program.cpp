/*
 * Owns the window objects for one run and joins them by callbacks: the splash shows the login, the
 * login, the guide and the drills lead to the menu, and the menu opens drills and the guide or
 * quits. The callbacks capture this, so the object cannot be copied and must outlive them.
 */
#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include "platform/input_guard.h"
#include "resources/pictures.h"

namespace shell {

Program::Program(std::function<void()> quitApplication)
    : quitApplication_(quitApplication ? std::move(quitApplication)
                                       : std::function<void()>([] { QCoreApplication::quit(); })),
      splash_([this] { login_.Show(); }),
      login_([this] { ShowMenu(); }),
      menu_([this](drills::DrillKind kind) { OpenDrill(kind); }, [this] { OpenGuide(); },
            [this] { QuitProgram(); }),
      guide_([this] { ShowMenu(); }) {
  resources::RegisterPictures();
  // Every window shows the program's icon in its title bar and the task switcher.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
  // Before any window opens: every control keeps the accessibility it is first asked for.
  platform::InstallGuardedAccessibility();
  const auto showMenu = [this] { ShowMenu(); };
  // Fills each slot by kind, not by list order; Drill dereferences its slot unchecked, so every
  // kind needs an entry.
  for (const drills::DrillEntry& entry : drills::Drills()) {
    drills_[static_cast<size_t>(entry.kind)] = entry.make(showMenu);
  }
}

Program::~Program() {
  // Discards while every member still exists; after QuitProgram this is a second Discard for each
  // window.
  for (platform::WindowObject* window : Windows()) window->Discard();
}

void Program::Start() { splash_.Show(); }

void Program::ShowMenu() { menu_.Show(); }

void Program::OpenGuide() { guide_.Show(); }

void Program::OpenDrill(drills::DrillKind kind) { Drill(kind).Show(); }

std::vector<platform::WindowObject*> Program::Windows() {
  std::vector<platform::WindowObject*> windows = {&splash_, &login_, &menu_, &guide_};
  for (const auto& drill : drills_) windows.push_back(drill.get());
  return windows;
}

void Program::QuitProgram() {
  for (platform::WindowObject* window : Windows()) window->Discard();
  quitApplication_();
}

}  // namespace shell

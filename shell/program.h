#pragma once
// The program's run: every window object, from the start to the end. The splash opens first;
// the login dialog leads to the main menu, which opens the drill windows and the guide.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "drills/common/drill_window.h"
#include "drills/drill_list.h"
#include "shell/guide_window.h"
#include "shell/login.h"
#include "shell/main_menu.h"
#include "shell/splash.h"

namespace shell {

class Program {
 public:
  // quitApplication ends the event loop (QCoreApplication::quit by default).
  explicit Program(std::function<void()> quitApplication = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Opens the splash window: the program's start.
  void Start();

  // Shows the main menu non-modally: created in its design state when it is closed, brought to
  // the front unchanged when it is open.
  void ShowMenu();
  // Shows the drill's window the same way.
  void OpenDrill(drills::DrillKind kind);
  // Shows the guide window the same way.
  void OpenGuide();
  // Ends the program at once: every window goes, the hidden login dialog included, without
  // running any window's close handler; then the application quits.
  void QuitProgram();

  SplashWindow& Splash() { return splash_; }
  LoginDialog& Login() { return login_; }
  MainMenu& Menu() { return menu_; }
  GuideWindow& Guide() { return guide_; }
  drills::DrillWindow& Drill(drills::DrillKind kind) { return *drills_[static_cast<size_t>(kind)]; }
  // Every window object of the run.
  std::vector<platform::WindowObject*> Windows();

 private:
  std::function<void()> quitApplication_;
  SplashWindow splash_;
  LoginDialog login_;
  MainMenu menu_;
  GuideWindow guide_;
  // One window object a drill, indexed by its kind.
  std::array<std::unique_ptr<drills::DrillWindow>, drills::kDrillCount> drills_;
};

}  // namespace shell

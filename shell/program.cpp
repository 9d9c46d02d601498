#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include "drills/decimals/horizontal.h"
#include "drills/decimals/long_division.h"
#include "drills/decimals/order_of_operations.h"
#include "drills/decimals/vertical_multiplication.h"
#include "drills/elevator/elevator_add_subtract.h"
#include "drills/elevator/elevator_multiply_divide.h"
#include "drills/fractions/fraction_addition.h"
#include "drills/fractions/fraction_subtraction.h"
#include "drills/fractions/fraction_to_decimal.h"
#include "drills/hundred_square/hundred_square.h"
#include "drills/hundred_square/word_problem_board.h"
#include "platform/input_guard.h"
#include "resources/pictures.h"

namespace shell {

Program::Program(std::function<void()> quitApplication)
    : quitApplication_(quitApplication ? std::move(quitApplication)
                                       : std::function<void()>([] { QCoreApplication::quit(); })),
      splash_([this] { login_.Show(); }),
      login_([this] { ShowMenu(); }),
      menu_([this](int k) { OpenDrill(k); }, [this] { OpenGuide(); }, [this] { QuitProgram(); }),
      guide_([this] { ShowMenu(); }) {
  resources::RegisterPictures();
  // Every window shows the program's icon in its title bar and the task switcher.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
  // Before any window opens: every control keeps the accessibility it is first asked for.
  platform::InstallGuardedAccessibility();
  const auto showMenu = [this] { ShowMenu(); };
  drills_ = {
      std::make_unique<drills::FractionAdditionDrill>(showMenu),
      std::make_unique<drills::FractionSubtractionDrill>(showMenu),
      std::make_unique<drills::VerticalMultiplicationDrill>(showMenu),
      std::make_unique<drills::LongDivisionDrill>(showMenu),
      std::make_unique<drills::HorizontalMultiplyDivideDrill>(showMenu),
      std::make_unique<drills::OrderOfOperationsDrill>(showMenu),
      std::make_unique<drills::FractionToDecimalDrill>(showMenu),
      std::make_unique<drills::ElevatorAddSubtractDrill>(showMenu),
      std::make_unique<drills::HundredSquareDrill>(showMenu),
      std::make_unique<drills::WordProblemBoard>(showMenu),
      std::make_unique<drills::ElevatorMultiplyDivideDrill>(showMenu),
  };
}

Program::~Program() {
  for (platform::WindowObject* window : Windows()) window->Discard();
}

void Program::Start() { splash_.Show(); }

void Program::ShowMenu() { menu_.Show(); }

void Program::OpenGuide() { guide_.Show(); }

void Program::OpenDrill(int k) {
  if (k < 0 || k >= kDrillWindows) return;
  drills_[static_cast<size_t>(k)]->Show();
}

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

#include "drills/decimals/order_of_operations.h"

#include <utility>

namespace drills {

OrderOfOperationsDrill::OrderOfOperationsDrill(std::function<void()> showMenu) : DrillWindow(OrderOfOperationsFrame(), std::move(showMenu)) {}

void OrderOfOperationsDrill::BuildSheet(platform::FormWidget* window) {
  platform::Look look;
  look.font = platform::Mincho(9.75);
  look.face = platform::kWhite;
  look.text = platform::kRed;
  look.border = true;
  label3_ = platform::AddLabel(window, "Label3", {240, 1200, 4920, 840}, QString(), look);
}

void OrderOfOperationsDrill::ForgetSheet() { label3_ = nullptr; }

void OrderOfOperationsDrill::StartBody() {}

void OrderOfOperationsDrill::GradeBody() {}

}  // namespace drills

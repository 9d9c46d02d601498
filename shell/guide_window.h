#pragma once
// The guide window: the maker's information about its products, a title, notes, the web
// address and a catalogue of six products with descriptions and prices; it prints itself, and
// "とじる" goes back to the main menu.

#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace shell {

class GuideWindow final : public platform::WindowObject {
 public:
  static constexpr int kCatalogueRows = 6;

  // showMenu shows the main menu non-modally (creating it when it is closed).
  explicit GuideWindow(std::function<void()> showMenu);

  // --- handlers ---
  void PrintWindow();  // いんさつ
  void CloseGuide();   // とじる

  // --- controls, nullptr while the window is closed ---
  platform::Label* TitleLabel() const { return controls_.titleLabel; }
  platform::Label* WebNoteLabel() const { return controls_.webNoteLabel; }
  QLineEdit* WebAddressBox() const { return controls_.webAddressBox; }
  platform::Label* ProductsLabel() const { return controls_.productsLabel; }
  QPushButton* CloseButton() const { return controls_.closeButton; }
  QPushButton* PrintButton() const { return controls_.printButton; }
  platform::Label* OrderNoteLabel() const { return controls_.orderNoteLabel; }
  // Catalogue row `row` (0 to 5): its product-name box and its two lines, each a text box or a
  // bordered label.
  QLineEdit* ProductNameBox(int row) const { return At(controls_.productNameBoxes, row); }
  QWidget* DescriptionLine(int row) const { return At(controls_.descriptionLines, row); }
  QWidget* PriceLine(int row) const { return At(controls_.priceLines, row); }

 protected:
  platform::WindowWidget* Build() override;
  void Unloaded() override;

 private:
  template <typename T>
  static T* At(const std::array<T*, kCatalogueRows>& controls, int row) {
    return controls[static_cast<size_t>(row)];
  }

  struct Controls {
    platform::Label* titleLabel = nullptr;
    platform::Label* webNoteLabel = nullptr;
    QLineEdit* webAddressBox = nullptr;
    platform::Label* productsLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* printButton = nullptr;
    platform::Label* orderNoteLabel = nullptr;
    std::array<QLineEdit*, kCatalogueRows> productNameBoxes{};
    std::array<QWidget*, kCatalogueRows> descriptionLines{};
    std::array<QWidget*, kCatalogueRows> priceLines{};
  };

  std::function<void()> showMenu_;
  Controls controls_;
};

}  // namespace shell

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
  platform::Label* TitleLabel() const { return controls_.titleLabel; }          // Label1
  platform::Label* WebNoteLabel() const { return controls_.webNoteLabel; }      // Label2
  QLineEdit* WebAddressBox() const { return controls_.webAddressBox; }          // Text4
  platform::Label* ProductsLabel() const { return controls_.productsLabel; }    // Label3
  QPushButton* CloseButton() const { return controls_.closeButton; }            // Command3
  QPushButton* PrintButton() const { return controls_.printButton; }            // Command6
  platform::Label* OrderNoteLabel() const { return controls_.orderNoteLabel; }  // Label5
  // Catalogue row `row` (0 to 5): its product-name box (Text1(row)) and its two lines, each a
  // text box (a member of Text2) or a bordered label (a member of Label4).
  QLineEdit* ProductNameBox(int row) const { return At(controls_.productNameBoxes, row); }
  QWidget* DescriptionLine(int row) const { return At(controls_.descriptionLines, row); }
  QWidget* PriceLine(int row) const { return At(controls_.priceLines, row); }

 protected:
  platform::FormWidget* Build() override;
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

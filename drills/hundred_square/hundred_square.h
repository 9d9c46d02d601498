#pragma once
// The hundred-square game: a ten-by-ten grid of cells under ten column numbers and beside ten
// row numbers; in every cell the pupil writes the column number added to, minus, times or
// divided by (whole quotient) the row number. One point a cell; every wrong cell is overwritten
// with its right value in red.
//
// The board itself (cells, headers, corner, instruction label, title and decorative squares) is
// the one the word-problem board stands on too (hundred_board.h).

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "drills/common/drill_window.h"
#include "drills/hundred_square/board_rules.h"
#include "drills/hundred_square/hundred_board.h"
#include "drills/hundred_square/hundred_square_rules.h"
#include "platform/controls.h"

namespace drills {

class HundredSquareDrill final : public DrillWindow {
 public:
  explicit HundredSquareDrill(std::function<void()> showMenu);

  // The drawn sheet: 0 when the window object is made; it survives closing.
  const HundredSquareSheet& Sheet() const { return sheet_; }

  // --- the board's controls, nullptr while the window is closed ---
  // A QLineEdit, or a platform::MultiLineBox once its text holds a line break.
  QWidget* CellBox(int row, int column) const { return controls_.board.CellBox(row, column); }
  platform::Label* ColumnHeaderLabel(int column) const {
    return controls_.board.columnHeaders.at(static_cast<std::size_t>(column));
  }
  platform::Label* RowHeaderLabel(int row) const {
    return controls_.board.rowHeaders.at(static_cast<std::size_t>(row));
  }
  platform::Label* CornerLabel() const { return controls_.board.corner; }  // the operation's sign
  platform::Label* InstructionLabel() const override { return controls_.board.label; }
  platform::Label* TitleLabel() const { return controls_.board.title; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  std::int16_t GradeBody() override;

 private:
  // The operation whose option is selected now.
  HundredSquareOperation SelectedOperation() const;

  struct Controls {
    HundredBoard board;
  };
  Controls controls_;
  HundredSquareSheet sheet_;  // ColumnNumbers, RowNumbers, CorrectAnswers
};

}  // namespace drills

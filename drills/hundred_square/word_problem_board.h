#pragma once
// The word-problem board: a ten-by-ten board of cells, each standing for one word problem. A
// click on a cell poses its problem (new numbers, its sentence in the problem label, its answer
// stored); the pupil types the answer into the same cell. Start clears the board and numbers
// the headers 0 to 9 but poses nothing; grading scores every cell, one point each, and writes
// the stored answer in red over every wrong or empty cell.

#include <functional>

#include "drills/common/drill_window.h"
#include "drills/hundred_square/hundred_board.h"
#include "drills/hundred_square/word_problem_sheet.h"

namespace drills {

class CellClicks;

class WordProblemBoard final : public DrillWindow {
 public:
  explicit WordProblemBoard(std::function<void()> showMenu);

  // The board's numbers: 0 when the window object is made; they survive closing.
  const WordProblemSheet& Sheet() const { return sheet_; }

  // A click on cell (row, column), also on the cell that has the focus already: poses the
  // cell's problem afresh. It leaves the cell, the headers and the clock as they are.
  void PoseWordProblem(int row, int column);

  // --- the board's controls, nullptr while the window is closed ---
  // A QLineEdit, or a platform::MultiLineBox once its text holds a line break.
  QWidget* CellBox(int row, int column) const { return controls_.board.CellBox(row, column); }
  platform::Label* ColumnHeaderLabel(int column) const {
    return controls_.board.columnHeaders.at(static_cast<std::size_t>(column));
  }
  platform::Label* RowHeaderLabel(int row) const {
    return controls_.board.rowHeaders.at(static_cast<std::size_t>(row));
  }
  platform::Label* CornerLabel() const { return controls_.board.corner; }  // always empty
  platform::Label* ProblemLabel() const { return controls_.board.label; }  // in red
  platform::Label* TitleLabel() const { return controls_.board.title; }

 protected:
  void BuildSheet(platform::WindowWidget* window) override;
  void ForgetSheet() override;
  void StartBody() override;
  std::int16_t GradeBody() override;
  platform::Label* InstructionLabel() const override { return controls_.board.label; }

 private:
  struct Controls {
    HundredBoard board;
    CellClicks* clicks = nullptr;  // hands each cell's clicks to PoseWordProblem
  };
  Controls controls_;
  WordProblemSheet sheet_;  // FirstNumbers, SecondNumbers, CorrectAnswers
};

}  // namespace drills

#pragma once
// The names a screen reader says for a sheet's boxes, so that a pupil who listens knows what
// each box holds. They are accessible names only: nothing on screen shows them.

#include <QString>

namespace drills {

// "問題3の分子": a part of problem `problem` (counted from 0), numbered from 1 as the pupil
// counts.
inline QString ProblemPartName(int problem, const QString& part) {
  return QStringLiteral("問題%1の%2").arg(problem + 1).arg(part);
}

// "3行4列": a board's cell by its row and column (counted from 0).
inline QString CellName(int row, int column) {
  return QStringLiteral("%1行%2列").arg(row + 1).arg(column + 1);
}

}  // namespace drills

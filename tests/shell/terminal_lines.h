#pragma once
// The program's messages on a terminal, as the teacher reads them.

#include <QChar>
#include <QString>

namespace shell_test {

// Whether the line is a message of the program, in Japanese with the English after it:
// "perno: 日本語 (English)".
inline bool JapaneseThenEnglish(const QString& line) {
  const qsizetype english = line.indexOf(QStringLiteral(" ("));
  if (!line.startsWith(QStringLiteral("perno: ")) || english < 0 || !line.endsWith(')')) {
    return false;
  }
  for (const QChar c : line.left(english)) {
    if (c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana ||
        c.script() == QChar::Script_Han) {
      return true;
    }
  }
  return false;
}

}  // namespace shell_test

#pragma once
// Messages the program writes on a terminal, for a teacher who reads Japanese: the Japanese
// text first, then the same in English in parentheses, as the password prompts are written:
//   perno: 2回の入力がちがいます。何も変更していません (the two passwords differ; nothing changed)

#include <QString>
#include <cstdio>

namespace platform {

struct TerminalText {
  QString japanese;
  QString english;

  bool isEmpty() const { return japanese.isEmpty() && english.isEmpty(); }
  // "japanese (english)".
  QString Joined() const;
  // This text, then `more` after it, in each language.
  TerminalText Then(const TerminalText& more) const;
};

// Writes "perno: japanese (english)" and a line end to `to`, in UTF-8, at once.
void WriteTerminalMessage(std::FILE* to, const TerminalText& text);
// Writes "perno: ", the line as it is and a line end.
void WriteTerminalMessage(std::FILE* to, const QString& line);

}  // namespace platform

#include "platform/terminal_message.h"

#include <QByteArray>

namespace platform {

QString TerminalText::Joined() const { return QStringLiteral("%1 (%2)").arg(japanese, english); }

TerminalText TerminalText::Then(const TerminalText& more) const {
  return {japanese + more.japanese, english + more.english};
}

void WriteTerminalMessage(std::FILE* to, const TerminalText& text) {
  WriteTerminalMessage(to, text.Joined());
}

void WriteTerminalMessage(std::FILE* to, const QString& line) {
  const QByteArray bytes = QStringLiteral("perno: %1\n").arg(line).toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), to);
  std::fflush(to);
}

}  // namespace platform

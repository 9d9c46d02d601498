#include "shell/password.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <QUuid>
#include <array>
#include <cerrno>
#include <cstring>

namespace shell {
namespace {

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The password as UTF-8 bytes, wiped when it goes out of scope.
class SecretBytes {
 public:
  explicit SecretBytes(const QString& text) : bytes_(text.toUtf8()) {}
  ~SecretBytes() {
    if (!bytes_.isEmpty()) sodium_memzero(bytes_.data(), static_cast<size_t>(bytes_.size()));
  }
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  const char* data() const { return bytes_.constData(); }
  unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

 private:
  QByteArray bytes_;
};

QString Key() { return QString::fromUtf8(kExpectedPasswordKey); }

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool Fail(QString* problem, const QString& why) {
  if (problem) *problem = why;
  return false;
}

ExpectedPassword Unusable(const QString& problem) {
  return {ExpectedPassword::State::Unusable, {}, problem};
}

// The bytes of the settings file, read only when it is a regular file of at most
// kSettingsFileByteLimit bytes that can be read: a FIFO is not opened for reading (that would
// wait for a writer), a larger file is not read at all. Empty with no file.
struct FileBytes {
  enum class Kind { Absent, Read, Broken };
  Kind kind;
  QByteArray bytes;
  QString problem;
};

FileBytes ReadSettingsFile(const QString& path) {
  using Kind = FileBytes::Kind;
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  if (::stat(name.constData(), &named) != 0) {
    const int error = errno;
    if (error == ENOENT) return {Kind::Absent, {}, {}};
    return {
        Kind::Broken,
        {},
        QStringLiteral("the settings file %1 cannot be reached (%2)").arg(path, ErrorText(error))};
  }
  if (!S_ISREG(named.st_mode)) {
    return {Kind::Broken, {}, QStringLiteral("%1 is not a regular file").arg(path)};
  }
  if (named.st_size > kSettingsFileByteLimit) {
    return {Kind::Broken,
            {},
            QStringLiteral("the settings file %1 is larger than 1 MiB (%2 bytes)")
                .arg(path)
                .arg(static_cast<long long>(named.st_size))};
  }
  // Opened without waiting, and read only when it is still the file looked at above.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return {Kind::Broken,
            {},
            QStringLiteral("the settings file %1 cannot be read (%2)").arg(path, ErrorText(error))};
  }
  struct stat opened {};
  QByteArray bytes;
  bool read = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
              opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
  while (read) {
    char buffer[16384];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      read = errno == EINTR;
      continue;
    }
    bytes.append(buffer, got);
    if (bytes.size() > kSettingsFileByteLimit) read = false;
  }
  ::close(fd);
  if (!read) {
    return {Kind::Broken,
            {},
            QStringLiteral("the settings file %1 changed or failed while it was read").arg(path)};
  }
  return {Kind::Read, bytes, {}};
}

// Keys and section names as QSettings writes them unescaped.
bool IsPlainName(QByteArrayView name) {
  if (name.isEmpty()) return false;
  for (const char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// The raw value of the setting in a settings file. QSettings writes the hash as
//   [General]
//   ExpectedPassword="$argon2id$v=19$m=65536,t=2,p=1$..."
// This reader knows QSettings' file form only as far as it needs to tell for sure whether the
// setting is there: any line that QSettings might read differently from the way it is split
// here (an escape, a continued or quoted line, an escaped name, a line with no "=") makes the
// whole file unclear, never skipped. (QSettings' own reading is not used: it shares what it
// read of a file within the process, and a second reading of a malformed file then reports no
// fault and no setting.)
enum class Found { Absent, Value, Unclear };

Found FindSetting(QByteArray bytes, QByteArray* value) {
  if (bytes.startsWith("\xef\xbb\xbf")) bytes.remove(0, 3);
  bytes.replace('\r', '\n');
  bool general = true;  // keys before any section are general ones
  bool found = false;
  for (const QByteArray& raw : bytes.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(';')) continue;
    if (line.contains('\\') || line.contains(';')) return Found::Unclear;
    if (line.startsWith('[')) {
      if (!line.endsWith(']')) return Found::Unclear;
      const QByteArray section = line.mid(1, line.size() - 2).trimmed();
      if (!IsPlainName(section)) return Found::Unclear;
      general = section.compare("general", Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (equals < 0) return Found::Unclear;
    const QByteArray key = line.left(equals).trimmed();
    const QByteArray text = line.mid(equals + 1).trimmed();
    if (!IsPlainName(key)) return Found::Unclear;
    if (!general || key != kExpectedPasswordKey) {
      if (text.contains('"')) return Found::Unclear;
      continue;
    }
    if (found) return Found::Unclear;
    found = true;
    *value = text;
  }
  return found ? Found::Value : Found::Absent;
}

// Whether the settings file may be replaced or removed: absent, or a regular file its user
// may write. Anything else is left as it is, for the user to see to.
bool MayReplaceSettingsFile(const QString& path, QString* problem) {
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  if (::stat(name.constData(), &named) != 0) {
    const int error = errno;
    if (error == ENOENT) return true;
    return Fail(
        problem,
        QStringLiteral("the settings file %1 cannot be reached (%2)").arg(path, ErrorText(error)));
  }
  if (!S_ISREG(named.st_mode)) {
    return Fail(problem, QStringLiteral("%1 is not a regular file; remove it first").arg(path));
  }
  if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    return Fail(
        problem,
        QStringLiteral("the settings file %1 cannot be written (%2)").arg(path, ErrorText(error)));
  }
  return true;
}

// Writes a settings file holding the hash alone into a new file, readable and writable by
// its owner only, and puts it in place of the settings file at once.
bool WriteSettingsFile(const QString& path, const std::string& hash, QString* problem) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return Fail(problem, QStringLiteral("the settings folder %1 cannot be made").arg(folder));
  }
  QTemporaryFile fresh(folder + QStringLiteral("/.perno-XXXXXX.conf"));
  if (!fresh.open()) {
    return Fail(problem, QStringLiteral("no file can be written in the settings folder %1 (%2)")
                             .arg(folder, fresh.errorString()));
  }
  fresh.close();
  {
    QSettings settings(fresh.fileName(), QSettings::NativeFormat);
    settings.setValue(Key(), QString::fromStdString(hash));
    settings.sync();
    if (settings.status() != QSettings::NoError) {
      return Fail(
          problem,
          QStringLiteral("no settings can be written in the settings folder %1").arg(folder));
    }
  }
  if (::rename(QFile::encodeName(fresh.fileName()).constData(),
               QFile::encodeName(path).constData()) != 0) {
    const int error = errno;
    return Fail(
        problem,
        QStringLiteral("the settings file %1 cannot be replaced (%2)").arg(path, ErrorText(error)));
  }
  fresh.setAutoRemove(false);
  return true;
}

}  // namespace

std::optional<std::string> HashPassword(const QString& password) {
  if (!SodiumReady()) return std::nullopt;
  const SecretBytes secret(password);
  std::array<char, crypto_pwhash_STRBYTES> out{};
  if (crypto_pwhash_str(out.data(), secret.data(), secret.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    return std::nullopt;
  }
  return std::string(out.data());
}

bool IsOwnHash(const std::string& hash) {
  if (!SodiumReady() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  if (hash.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) != 0) return false;
  for (const char c : hash) {
    if (c < 0x21 || c > 0x7e) return false;
  }
  // 0: a hash of ours; 1: other costs; -1: not a hash at all.
  return crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

bool VerifyPassword(const QString& password, const std::string& hash) {
  if (!IsOwnHash(hash)) return false;
  const SecretBytes secret(password);
  return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

QString SettingsFilePath() {
  // QSettings keeps a user's settings in FOLDER/ORGANISATION/APPLICATION.conf, FOLDER being
  // the user's configuration folder or the one QSettings::setPath chose. The folder is learnt
  // from a QSettings under names that no file carries, so that no file of the program's is
  // opened before it has been looked at.
  static const QString unused = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, unused, unused);
  const QString folder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
  QString organisation = QCoreApplication::organizationName();
  if (organisation.isEmpty()) organisation = QStringLiteral("Unknown Organization");
  return QStringLiteral("%1/%2/%3.conf")
      .arg(folder, organisation, QCoreApplication::applicationName());
}

ExpectedPassword ReadExpectedPassword() {
  const QString path = SettingsFilePath();
  const FileBytes file = ReadSettingsFile(path);
  if (file.kind == FileBytes::Kind::Absent) return {};
  if (file.kind == FileBytes::Kind::Broken) return Unusable(file.problem);

  QByteArray value;
  switch (FindSetting(file.bytes, &value)) {
    case Found::Absent:
      return {};
    case Found::Unclear:
      return Unusable(QStringLiteral("the settings file %1 cannot be read as settings").arg(path));
    case Found::Value:
      break;
  }
  // A text, in quotes; anything else (no quotes, a list, a typed value) is not a hash.
  const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
  std::string hash = quoted ? value.mid(1, value.size() - 2).toStdString() : std::string();
  if (!quoted || !IsOwnHash(hash)) {
    return Unusable(QStringLiteral("the setting %1 in %2 is not a password hash made by perno")
                        .arg(Key(), path));
  }
  return {ExpectedPassword::State::Hash, std::move(hash), {}};
}

bool PasswordAccepted(const QString& typed) {
  const ExpectedPassword expected = ReadExpectedPassword();
  switch (expected.state) {
    case ExpectedPassword::State::Empty:
      return typed.isEmpty();
    case ExpectedPassword::State::Hash:
      return VerifyPassword(typed, expected.hash);
    case ExpectedPassword::State::Unusable:
      break;
  }
  return false;
}

QString PasswordProblem(const QString& password) {
  if (password.toUcs4().size() > kPasswordCharacterLimit) {
    return QStringLiteral("the password is longer than %1 characters").arg(kPasswordCharacterLimit);
  }
  if (!password.isValidUtf16()) return QStringLiteral("the password is not valid text");
  if (password.contains(QChar(0))) {
    return QStringLiteral("the password holds a NUL character, which the login box cannot take");
  }
  for (const QChar c : password) {
    if (c.category() == QChar::Other_Control) {
      return QStringLiteral(
          "the password holds a control character (a tab, an escape, ...), which the login box "
          "cannot take");
    }
  }
  return {};
}

bool StoreExpectedPassword(const QString& password, QString* problem) {
  if (password.isEmpty()) return ClearExpectedPassword(problem);
  if (const QString why = PasswordProblem(password); !why.isEmpty()) return Fail(problem, why);
  const QString path = SettingsFilePath();
  if (!MayReplaceSettingsFile(path, problem)) return false;
  const std::optional<std::string> hash = HashPassword(password);
  if (!hash) return Fail(problem, QStringLiteral("no hash of the password could be made"));
  if (!WriteSettingsFile(path, *hash, problem)) return false;

  const ExpectedPassword stored = ReadExpectedPassword();
  if (stored.state != ExpectedPassword::State::Hash || stored.hash != *hash) {
    return Fail(problem, stored.problem.isEmpty()
                             ? QStringLiteral("the settings file %1 does not hold the new "
                                              "password after writing")
                                   .arg(path)
                             : stored.problem);
  }
  return true;
}

bool ClearExpectedPassword(QString* problem) {
  // The settings file holds this one setting: without the file, the password is the empty one.
  const QString path = SettingsFilePath();
  if (!MayReplaceSettingsFile(path, problem)) return false;
  if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
    const int error = errno;
    return Fail(
        problem,
        QStringLiteral("the settings file %1 cannot be removed (%2)").arg(path, ErrorText(error)));
  }
  const ExpectedPassword stored = ReadExpectedPassword();
  if (stored.state != ExpectedPassword::State::Empty) {
    return Fail(problem,
                stored.problem.isEmpty()
                    ? QStringLiteral("the settings file %1 still holds a password").arg(path)
                    : stored.problem);
  }
  return true;
}

}  // namespace shell

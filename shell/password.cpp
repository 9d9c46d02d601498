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
#include <QUuid>
#include <QVariant>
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

// What the settings file is, found without reading it: opening a FIFO would wait for a
// writer, and a huge file would be read whole.
struct FileLook {
  enum class Kind { Absent, Usable, Broken };
  Kind kind;
  QString problem;
};

FileLook LookAtSettingsFile(const QString& path) {
  using Kind = FileLook::Kind;
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  if (::stat(name.constData(), &named) != 0) {
    const int error = errno;
    if (error == ENOENT) return {Kind::Absent, {}};
    return {Kind::Broken,
            QStringLiteral("the settings file %1 cannot be reached (%2)").arg(path, ErrorText(error))};
  }
  if (!S_ISREG(named.st_mode)) {
    return {Kind::Broken, QStringLiteral("%1 is not a regular file").arg(path)};
  }
  if (named.st_size > kSettingsFileByteLimit) {
    return {Kind::Broken, QStringLiteral("the settings file %1 is larger than 1 MiB (%2 bytes)")
                              .arg(path)
                              .arg(static_cast<long long>(named.st_size))};
  }
  // Readable? Opened without waiting, and checked to be the file looked at above.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return {Kind::Broken,
            QStringLiteral("the settings file %1 cannot be read (%2)").arg(path, ErrorText(error))};
  }
  struct stat opened {};
  const bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                    opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
                    opened.st_size <= kSettingsFileByteLimit;
  ::close(fd);
  if (!same) {
    return {Kind::Broken, QStringLiteral("the settings file %1 changed while it was read").arg(path)};
  }
  return {Kind::Usable, {}};
}

ExpectedPassword Unusable(const QString& problem) {
  return {ExpectedPassword::State::Unusable, {}, problem};
}

bool IsPrintableAscii(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x21 || c.unicode() > 0x7e) return false;
  }
  return true;
}

// The settings file made ready for the hash: its folder there, the file itself readable and
// writable by its owner only (QSettings keeps the permissions of a file it replaces).
bool PrepareSettingsFile(const QString& path, QString* problem) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return Fail(problem, QStringLiteral("the settings folder %1 cannot be made").arg(folder));
  }
  const QByteArray name = QFile::encodeName(path);
  const int fd =
      ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  const int error = errno;
  if (error != EEXIST) {
    return Fail(problem, QStringLiteral("the settings file %1 cannot be made (%2)")
                             .arg(path, ErrorText(error)));
  }
  if (::chmod(name.constData(), S_IRUSR | S_IWUSR) != 0) {
    const int chmodError = errno;
    return Fail(problem, QStringLiteral("the settings file %1 cannot be made private (%2)")
                             .arg(path, ErrorText(chmodError)));
  }
  return true;
}

// Writes the setting (or removes it, with no value) and checks that QSettings stored it.
bool WriteSetting(const QString& path, const std::optional<QString>& value, QString* problem) {
  QSettings settings(path, QSettings::NativeFormat);
  if (settings.status() != QSettings::NoError) {
    return Fail(problem,
                QStringLiteral("the settings file %1 cannot be read as settings").arg(path));
  }
  if (value) {
    settings.setValue(Key(), *value);
  } else {
    settings.remove(Key());
  }
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    return Fail(problem, QStringLiteral("the settings file %1 cannot be written").arg(path));
  }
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
  const FileLook file = LookAtSettingsFile(path);
  if (file.kind == FileLook::Kind::Absent) return {};
  if (file.kind == FileLook::Kind::Broken) return Unusable(file.problem);

  const QSettings settings(path, QSettings::NativeFormat);
  if (settings.status() != QSettings::NoError) {
    return Unusable(QStringLiteral("the settings file %1 cannot be read as settings").arg(path));
  }
  if (!settings.contains(Key())) return {};
  const QVariant value = settings.value(Key());
  if (value.typeId() != QMetaType::QString) {
    return Unusable(QStringLiteral("the setting %1 in %2 is not a text").arg(Key(), path));
  }
  const QString text = value.toString();
  std::string hash = text.toStdString();
  if (!IsPrintableAscii(text) || !IsOwnHash(hash)) {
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
    return QStringLiteral("the password is longer than %1 characters")
        .arg(kPasswordCharacterLimit);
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
  if (const FileLook file = LookAtSettingsFile(path); file.kind == FileLook::Kind::Broken) {
    return Fail(problem, file.problem);
  }
  const std::optional<std::string> hash = HashPassword(password);
  if (!hash) return Fail(problem, QStringLiteral("no hash of the password could be made"));
  if (!PrepareSettingsFile(path, problem)) return false;
  if (!WriteSetting(path, QString::fromStdString(*hash), problem)) return false;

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
  const QString path = SettingsFilePath();
  const FileLook file = LookAtSettingsFile(path);
  if (file.kind == FileLook::Kind::Broken) return Fail(problem, file.problem);
  if (file.kind == FileLook::Kind::Usable && !WriteSetting(path, std::nullopt, problem)) {
    return false;
  }
  const ExpectedPassword stored = ReadExpectedPassword();
  if (stored.state != ExpectedPassword::State::Empty) {
    return Fail(problem, stored.problem.isEmpty()
                             ? QStringLiteral("the settings file %1 still holds a password "
                                              "after writing")
                                   .arg(path)
                             : stored.problem);
  }
  return true;
}

}  // namespace shell

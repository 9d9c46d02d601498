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
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

using platform::TerminalText;

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A path as text, for messages.
QString Shown(const QByteArray& path) { return QFile::decodeName(path); }

bool Fail(TerminalText* problem, const TerminalText& why) {
  if (problem) *problem = why;
  return false;
}

ExpectedPassword Unusable(const TerminalText& problem) {
  return {ExpectedPassword::State::Unusable, {}, problem};
}

// A failure on a path: each text names the path as %1 and the system's error as %2.
TerminalText PathFailure(const QString& japanese, const QString& english, const QByteArray& path,
                         int error) {
  return {japanese.arg(Shown(path), ErrorText(error)), english.arg(Shown(path), ErrorText(error))};
}

TerminalText CannotReach(const QByteArray& path, int error) {
  return PathFailure(QStringLiteral("設定ファイル %1 にアクセスできません（%2）"),
                     QStringLiteral("the settings file %1 cannot be reached (%2)"), path, error);
}

// The folder above a path, as bytes.
QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArray(".");
  if (slash == 0) return QByteArray("/");
  return path.left(slash);
}

// Where a link leads, for messages.
QString LinkTarget(const QByteArray& link) {
  std::array<char, 4096> target{};
  const ssize_t size = ::readlink(link.constData(), target.data(), target.size());
  return size > 0 ? QFile::decodeName(QByteArray(target.data(), size)) : QStringLiteral("?");
}

// Whether the path is a link that leads to nothing.
bool IsLinkToNothing(const QByteArray& path) {
  struct stat link {};
  struct stat target {};
  return ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode) &&
         ::stat(path.constData(), &target) != 0 && errno == ENOENT;
}

// With nothing at the settings file's path: a folder above it that is a link to nothing (a
// share not mounted), which hides whatever settings file there may be; empty when there is
// none, and the path truly holds nothing.
QByteArray FolderLinkToNothing(const QByteArray& file) {
  for (QByteArray folder = FolderOf(file); folder != "/" && folder != ".";
       folder = FolderOf(folder)) {
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0) continue;  // missing too: look further up
    return IsLinkToNothing(folder) ? folder : QByteArray();
  }
  return {};
}

TerminalText FolderIsLinkToNothing(const QByteArray& folder, const QByteArray& file) {
  return {QStringLiteral("設定ファイル %1 のフォルダー %2 は、存在しない %3 へのリンクです")
              .arg(Shown(file), Shown(folder), LinkTarget(folder)),
          QStringLiteral("the folder %2 of the settings file %1 is a link to %3, which does not "
                         "exist")
              .arg(Shown(file), Shown(folder), LinkTarget(folder))};
}

// The bytes of the settings file, read only when it is a regular file of at most
// kSettingsFileByteLimit bytes that can be read: a FIFO is not opened for reading (that would
// wait for a writer), a larger file is not read at all. Absent only when nothing, not even a
// link, is at the path and no folder above it is a link to nothing.
struct FileBytes {
  enum class Kind { Absent, Read, Broken };
  Kind kind;
  QByteArray bytes;
  TerminalText problem;
};

FileBytes ReadSettingsFile(const QByteArray& path) {
  using Kind = FileBytes::Kind;
  const auto broken = [](const TerminalText& why) { return FileBytes{Kind::Broken, {}, why}; };
  struct stat named {};
  if (::lstat(path.constData(), &named) != 0) {
    const int error = errno;
    if (error != ENOENT) return broken(CannotReach(path, error));
    const QByteArray folder = FolderLinkToNothing(path);
    if (folder.isEmpty()) return {Kind::Absent, {}, {}};
    return broken(FolderIsLinkToNothing(folder, path));
  }
  if (S_ISLNK(named.st_mode) && ::stat(path.constData(), &named) != 0) {
    const int error = errno;
    if (error != ENOENT) return broken(CannotReach(path, error));
    return broken({QStringLiteral("設定ファイル %1 は、存在しない %2 へのリンクです")
                       .arg(Shown(path), LinkTarget(path)),
                   QStringLiteral("the settings file %1 is a link to %2, which does not exist")
                       .arg(Shown(path), LinkTarget(path))});
  }
  if (!S_ISREG(named.st_mode)) {
    return broken({QStringLiteral("%1 は通常のファイルではありません").arg(Shown(path)),
                   QStringLiteral("%1 is not a regular file").arg(Shown(path))});
  }
  if (named.st_size > kSettingsFileByteLimit) {
    const auto size = static_cast<long long>(named.st_size);
    return broken({QStringLiteral("設定ファイル %1 が 1 MiB より大きいです（%2 バイト）")
                       .arg(Shown(path), QString::number(size)),
                   QStringLiteral("the settings file %1 is larger than 1 MiB (%2 bytes)")
                       .arg(Shown(path), QString::number(size))});
  }
  // Opened without waiting, and read only when it is still the file looked at above.
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return broken(PathFailure(QStringLiteral("設定ファイル %1 を読めません（%2）"),
                              QStringLiteral("the settings file %1 cannot be read (%2)"), path,
                              error));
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
    return broken(
        {QStringLiteral("設定ファイル %1 が読んでいる間に変わったか、読み取りに失敗しました")
             .arg(Shown(path)),
         QStringLiteral("the settings file %1 changed or failed while it was read")
             .arg(Shown(path))});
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

// Whether the settings file may be replaced or removed: absent, a link to nothing, or a
// regular file its user may write. Anything else is left as it is, for the user to see to.
bool MayReplaceSettingsFile(const QByteArray& path, TerminalText* problem) {
  struct stat named {};
  if (::stat(path.constData(), &named) != 0) {
    const int error = errno;
    if (error == ENOENT) return true;
    return Fail(problem, CannotReach(path, error));
  }
  if (!S_ISREG(named.st_mode)) {
    return Fail(problem,
                {QStringLiteral("%1 は通常のファイルではありません。先に取り除いてください")
                     .arg(Shown(path)),
                 QStringLiteral("%1 is not a regular file; remove it first").arg(Shown(path))});
  }
  if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) {
    const int error = errno;
    return Fail(problem, PathFailure(QStringLiteral("設定ファイル %1 に書き込めません（%2）"),
                                     QStringLiteral("the settings file %1 cannot be written (%2)"),
                                     path, error));
  }
  return true;
}

// Makes the folder and every missing folder above it, as mkdir -p does.
bool MakeFolders(const QByteArray& folder, int* error) {
  struct stat info {};
  if (::stat(folder.constData(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    *error = ENOTDIR;
    return false;
  }
  const QByteArray above = FolderOf(folder);
  if (above != folder && !MakeFolders(above, error)) return false;
  if (::mkdir(folder.constData(), 0777) == 0) return true;
  *error = errno;
  return *error == EEXIST && ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Writes the whole of `bytes` to the file.
bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += put;
  }
  return true;
}

// Writes a settings file holding the hash alone, in QSettings' native form, into a new file
// readable and writable by its owner only, and puts it in place of the settings file at once.
bool WriteSettingsFile(const QByteArray& path, const std::string& hash, TerminalText* problem) {
  const QByteArray folder = FolderOf(path);
  int error = 0;
  if (!MakeFolders(folder, &error)) {
    return Fail(problem, PathFailure(QStringLiteral("設定フォルダー %1 を作れません（%2）"),
                                     QStringLiteral("the settings folder %1 cannot be made (%2)"),
                                     folder, error));
  }
  QByteArray fresh = folder + "/.perno-XXXXXX.conf";
  const int fd = ::mkostemps(fresh.data(), 5, O_CLOEXEC);  // mode 0600
  if (fd < 0) {
    error = errno;
    return Fail(problem,
                PathFailure(QStringLiteral("設定フォルダー %1 にファイルを書き込めません（%2）"),
                            QStringLiteral("no file can be written in the settings folder %1 (%2)"),
                            folder, error));
  }
  const QByteArray settings = QByteArray("[General]\n") + kExpectedPasswordKey + "=\"" +
                              QByteArray::fromStdString(hash) + "\"\n";
  bool written = WriteAll(fd, settings) && ::fsync(fd) == 0;
  if (!written) error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) {
    if (::rename(fresh.constData(), path.constData()) == 0) return true;
    error = errno;
  }
  ::unlink(fresh.constData());
  return Fail(problem, PathFailure(QStringLiteral("設定ファイル %1 を置き換えられません（%2）"),
                                   QStringLiteral("the settings file %1 cannot be replaced (%2)"),
                                   path, error));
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

QByteArray SettingsFileLocation() {
  // QSettings keeps a user's settings in FOLDER/ORGANISATION/APPLICATION.conf, FOLDER being
  // the user's configuration folder or the one QSettings::setPath chose. The folder is learnt
  // from a QSettings under names that no file carries, so that no file of the program's is
  // opened before it has been looked at.
  static const QString unused = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope, unused, unused);
  const QString folder = QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
  // QSettings names the user's folder by XDG_CONFIG_HOME, or by HOME and ".config", read as
  // UTF-8 text: a home folder whose name is not valid UTF-8 comes back changed, as the name of
  // another folder beside it. That folder is taken from the environment's own bytes instead;
  // a folder chosen with QSettings::setPath is kept.
  QByteArray configured = qgetenv("XDG_CONFIG_HOME");
  if (configured.isEmpty()) {
    QByteArray home = qgetenv("HOME");
    if (home.isEmpty()) home = "/";
    configured = home + "/.config";
  }
  const QByteArray base = QDir::cleanPath(QFile::decodeName(configured)) == folder
                              ? configured
                              : QFile::encodeName(folder);
  QString organisation = QCoreApplication::organizationName();
  if (organisation.isEmpty()) organisation = QStringLiteral("Unknown Organization");
  return base + '/' + QFile::encodeName(organisation) + '/' +
         QFile::encodeName(QCoreApplication::applicationName()) + ".conf";
}

ExpectedPassword ReadExpectedPassword() {
  const QByteArray path = SettingsFileLocation();
  const FileBytes file = ReadSettingsFile(path);
  if (file.kind == FileBytes::Kind::Absent) return {};
  if (file.kind == FileBytes::Kind::Broken) return Unusable(file.problem);

  QByteArray value;
  switch (FindSetting(file.bytes, &value)) {
    case Found::Absent:
      // The program never leaves a settings file without its hash.
      if (file.bytes.trimmed().isEmpty()) {
        return Unusable({QStringLiteral("設定ファイル %1 は空です").arg(Shown(path)),
                         QStringLiteral("the settings file %1 is empty").arg(Shown(path))});
      }
      return Unusable(
          {QStringLiteral("設定ファイル %1 に設定 %2 がありません").arg(Shown(path), Key()),
           QStringLiteral("the settings file %1 holds no setting %2").arg(Shown(path), Key())});
    case Found::Unclear:
      return Unusable(
          {QStringLiteral("設定ファイル %1 を設定として読めません").arg(Shown(path)),
           QStringLiteral("the settings file %1 cannot be read as settings").arg(Shown(path))});
    case Found::Value:
      break;
  }
  // A text, in quotes; anything else (no quotes, a list, a typed value) is not a hash.
  const bool quoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
  std::string hash = quoted ? value.mid(1, value.size() - 2).toStdString() : std::string();
  if (!quoted || !IsOwnHash(hash)) {
    return Unusable(
        {QStringLiteral(
             "設定ファイル %2 の設定 %1 は、perno が作ったパスワードのハッシュではありません")
             .arg(Key(), Shown(path)),
         QStringLiteral("the setting %1 in %2 is not a password hash made by perno")
             .arg(Key(), Shown(path))});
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
  platform::WriteTerminalMessage(
      stderr, TerminalText{QStringLiteral("ログインはどのパスワードも受け付けません: "),
                           QStringLiteral("the login accepts no password: ")}
                  .Then(expected.problem)
                  .Then({QStringLiteral("。perno --clear-password で直せます"),
                         QStringLiteral("; perno --clear-password mends it")}));
  return false;
}

TerminalText PasswordTooLong() {
  return {QStringLiteral("パスワードが %1 文字より長いです").arg(kPasswordCharacterLimit),
          QStringLiteral("the password is longer than %1 characters").arg(kPasswordCharacterLimit)};
}

TerminalText PasswordProblem(const QString& password) {
  if (password.toUcs4().size() > kPasswordCharacterLimit) return PasswordTooLong();
  if (!password.isValidUtf16()) {
    return {QStringLiteral("パスワードが正しい文字列ではありません"),
            QStringLiteral("the password is not valid text")};
  }
  if (password.contains(QChar(0))) {
    return {QStringLiteral("パスワードに NUL 文字があります。ログインの入力欄には入力できません"),
            QStringLiteral("the password holds a NUL character, which the login box cannot take")};
  }
  for (const QChar c : password) {
    if (c.category() == QChar::Other_Control) {
      return {QStringLiteral("パスワードに制御文字（タブ、エスケープなど）があります。"
                             "ログインの入力欄には入力できません"),
              QStringLiteral("the password holds a control character (a tab, an escape, ...), "
                             "which the login box cannot take")};
    }
  }
  return {};
}

bool StoreExpectedPassword(const QString& password, TerminalText* problem) {
  if (password.isEmpty()) return ClearExpectedPassword(problem);
  if (const TerminalText why = PasswordProblem(password); !why.isEmpty()) {
    return Fail(problem, why);
  }
  const QByteArray path = SettingsFileLocation();
  if (!MayReplaceSettingsFile(path, problem)) return false;
  const std::optional<std::string> hash = HashPassword(password);
  if (!hash) {
    return Fail(problem, {QStringLiteral("パスワードのハッシュを作れませんでした"),
                          QStringLiteral("no hash of the password could be made")});
  }
  if (!WriteSettingsFile(path, *hash, problem)) return false;

  const ExpectedPassword stored = ReadExpectedPassword();
  if (stored.state != ExpectedPassword::State::Hash || stored.hash != *hash) {
    return Fail(problem,
                stored.problem.isEmpty()
                    ? TerminalText{QStringLiteral("書き込んだあとの設定ファイル %1 に新しい"
                                                  "パスワードがありません")
                                       .arg(Shown(path)),
                                   QStringLiteral("the settings file %1 does not hold the new "
                                                  "password after writing")
                                       .arg(Shown(path))}
                    : stored.problem);
  }
  return true;
}

bool ClearExpectedPassword(TerminalText* problem) {
  // The settings file holds this one setting: without the file, the password is the empty one.
  const QByteArray path = SettingsFileLocation();
  const QByteArray folder = FolderOf(path);
  // A settings folder that leads nowhere hides no file: the link goes.
  if (IsLinkToNothing(folder) && ::unlink(folder.constData()) != 0) {
    const int error = errno;
    return Fail(
        problem,
        PathFailure(QStringLiteral("設定フォルダー %1 のリンクを消せません（%2）"),
                    QStringLiteral("the link of the settings folder %1 cannot be removed (%2)"),
                    folder, error));
  }
  if (!MayReplaceSettingsFile(path, problem)) return false;
  if (::unlink(path.constData()) != 0 && errno != ENOENT) {
    const int error = errno;
    return Fail(problem, PathFailure(QStringLiteral("設定ファイル %1 を消せません（%2）"),
                                     QStringLiteral("the settings file %1 cannot be removed (%2)"),
                                     path, error));
  }
  const ExpectedPassword stored = ReadExpectedPassword();
  if (stored.state != ExpectedPassword::State::Empty) {
    return Fail(problem,
                stored.problem.isEmpty()
                    ? TerminalText{QStringLiteral("設定ファイル %1 にまだパスワードが残っています")
                                       .arg(Shown(path)),
                                   QStringLiteral("the settings file %1 still holds a password")
                                       .arg(Shown(path))}
                    : stored.problem);
  }
  return true;
}

}  // namespace shell

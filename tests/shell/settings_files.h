#pragma once
// Settings files as a careless or curious user leaves them, for the password tests; used with
// shell_test::TemporarySettings, so that only a temporary folder is ever touched.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "shell/password.h"

namespace shell_test {

// The program's settings file and the temporary folder that holds all the test's settings.
inline QString SettingsFile() { return QFile::decodeName(shell::SettingsFileLocation()); }
inline QString SettingsFolder() { return QFileInfo(SettingsFile()).absolutePath(); }
inline QString TestFolder() { return QFileInfo(SettingsFolder()).absolutePath(); }

inline void WriteSettingsFile(const QByteArray& bytes) {
  ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
  QFile file(SettingsFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A link at `path` to a name where nothing is.
inline void LinkToNothing(const QString& path) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
  ASSERT_TRUE(QFile::link(TestFolder() + QStringLiteral("/nothing-here"), path));
}

inline void ChangeMode(const QString& path, mode_t mode) {
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

inline mode_t ModeOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// File permissions bind everyone but root. Run as root, the checks inside this scope are done
// as the unprivileged user "nobody", who is given the test's folder first; run as anyone else,
// the scope changes nothing.
class WithoutRoot {
 public:
  WithoutRoot() {
    if (geteuid() != 0) return;
    constexpr uid_t kNobody = 65534;
    const QByteArray root = QFile::encodeName(TestFolder());
    EXPECT_EQ(::chown(root.constData(), kNobody, kNobody), 0);
    QDirIterator it(TestFolder(), QDir::AllEntries | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      EXPECT_EQ(::lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody), 0);
    }
    active_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    EXPECT_TRUE(active_);
  }
  ~WithoutRoot() {
    if (!active_) return;
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }
  WithoutRoot(const WithoutRoot&) = delete;
  WithoutRoot& operator=(const WithoutRoot&) = delete;

 private:
  bool active_ = false;
};

}  // namespace shell_test

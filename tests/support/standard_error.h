#pragma once
// What the process writes on standard error, caught down to the file descriptor, so that a
// test can read the program's messages for the teacher.

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace test_support {

// Standard error goes to a temporary file while this lives.
class CapturedStandardError {
 public:
  CapturedStandardError() : file_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (file_) ::dup2(::fileno(file_), STDERR_FILENO);
  }
  ~CapturedStandardError() {
    Restore();
    if (file_) std::fclose(file_);
  }
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;

  // What has been written so far; the capture goes on.
  QString Text() const {
    std::fflush(stderr);
    QByteArray bytes;
    if (!file_) return {};
    char buffer[4096];
    for (ssize_t got; (got = ::pread(::fileno(file_), buffer, sizeof buffer, bytes.size())) > 0;) {
      bytes.append(buffer, static_cast<qsizetype>(got));
    }
    return QString::fromUtf8(bytes);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }

  std::FILE* file_;
  int saved_ = -1;
};

}  // namespace test_support

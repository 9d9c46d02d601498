#include "shell/password.h"

#include <sodium.h>

#include <QByteArray>
#include <QSettings>
#include <array>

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

bool VerifyPassword(const QString& password, const std::string& hash) {
  if (!SodiumReady() || hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  const SecretBytes secret(password);
  return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

bool PasswordAccepted(const QString& typed) {
  const QSettings settings;
  const std::string hash =
      settings.value(QString::fromUtf8(kExpectedPasswordKey)).toString().toStdString();
  if (hash.empty()) return typed.isEmpty();
  // A value that is not a hash of ours (edited by hand) accepts nothing, the empty text
  // included; --clear-password mends it.
  return VerifyPassword(typed, hash);
}

bool StoreExpectedPassword(const QString& password) {
  if (password.isEmpty()) {
    ClearExpectedPassword();
    return true;
  }
  const std::optional<std::string> hash = HashPassword(password);
  if (!hash) return false;
  QSettings settings;
  settings.setValue(QString::fromUtf8(kExpectedPasswordKey), QString::fromStdString(*hash));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

void ClearExpectedPassword() {
  QSettings settings;
  settings.remove(QString::fromUtf8(kExpectedPasswordKey));
  settings.sync();
}

}  // namespace shell

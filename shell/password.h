#pragma once
// The login password. The teacher's password is kept only as an Argon2id hash (libsodium's
// crypto_pwhash_str) under the setting ExpectedPassword; no setting means the empty password.
// The clear text is never stored, logged or shown.

#include <QString>
#include <optional>
#include <string>

namespace shell {

// The settings key that holds the hash.
inline constexpr const char* kExpectedPasswordKey = "ExpectedPassword";

// An Argon2id hash string of the password (interactive limits), or nothing when libsodium
// cannot make one (out of memory).
std::optional<std::string> HashPassword(const QString& password);

// Whether the password matches the hash string.
bool VerifyPassword(const QString& password, const std::string& hash);

// Whether a password typed in the login dialog is the expected one: with no hash stored, only
// the empty text is; with a hash stored, the hash decides.
bool PasswordAccepted(const QString& typed);

// Stores the hash of the password as the expected password (the application's QSettings).
// An empty password clears the setting instead. Returns false when no hash could be made.
bool StoreExpectedPassword(const QString& password);

// Back to the default: the empty password.
void ClearExpectedPassword();

}  // namespace shell

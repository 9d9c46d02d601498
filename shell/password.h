#pragma once
// The login password. The teacher's password is kept only as an Argon2id hash (libsodium's
// crypto_pwhash_str) under the setting ExpectedPassword, in the program's own settings file;
// no settings file, or one without the setting, means the empty password. The clear text is
// never stored, logged or shown.
//
// The login fails closed: a settings file that cannot be read, that is not a regular file or
// that is larger than kSettingsFileByteLimit, and a setting that is not a text holding a hash
// made by this program (with its own costs), accept no password at all, the empty one
// included, until --clear-password mends them. None of these makes the login wait.

#include <QString>
#include <optional>
#include <string>

namespace shell {

// The settings key that holds the hash.
inline constexpr const char* kExpectedPasswordKey = "ExpectedPassword";
// The longest password that can be set, in characters.
inline constexpr int kPasswordCharacterLimit = 1024;
// A settings file holds one short line; a larger file than this is not read at all.
inline constexpr long long kSettingsFileByteLimit = 1024 * 1024;

// An Argon2id hash string of the password (interactive limits), or nothing when libsodium
// cannot make one (out of memory).
std::optional<std::string> HashPassword(const QString& password);

// Whether the text is an Argon2id hash string made with this program's costs. A hash with
// other costs is refused unread: its costs could make a check take hours or gigabytes.
bool IsOwnHash(const std::string& hash);

// Whether the password matches the hash string, which must be one of ours.
bool VerifyPassword(const QString& password, const std::string& hash);

// The file the setting lives in: the program's own settings file (QSettings' native format,
// the user's scope), named by the application's organisation and name. No other settings
// file is read.
QString SettingsFilePath();

// What the settings say the expected password is.
struct ExpectedPassword {
  enum class State {
    Empty,     // no settings file, or no setting in it: the empty password
    Hash,      // a hash of ours, in `hash`
    Unusable,  // anything else: no password is accepted; `problem` says what is wrong
  };
  State state = State::Empty;
  std::string hash;
  QString problem;
};
ExpectedPassword ReadExpectedPassword();

// Whether a password typed in the login dialog is the expected one.
bool PasswordAccepted(const QString& typed);

// Why a password cannot be set (too long, a NUL or another control character, which the
// login box cannot take); empty when it can be.
QString PasswordProblem(const QString& password);

// Stores the hash of the password as the expected password and checks, by reading it back,
// that the login will see it. An empty password clears the setting instead. On failure,
// returns false and, when `problem` is given, says why in plain words.
bool StoreExpectedPassword(const QString& password, QString* problem = nullptr);

// Back to the default, the empty password, checked the same way.
bool ClearExpectedPassword(QString* problem = nullptr);

}  // namespace shell

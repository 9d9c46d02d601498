#pragma once
// The login password. The teacher's password is kept only as an Argon2id hash (libsodium's
// crypto_pwhash_str) under the setting ExpectedPassword, in the program's own settings file,
// which holds that one setting; clearing the password removes the file. Only a settings path
// where nothing exists at all, not even a link, means the empty password. The clear text is
// never stored, logged or shown.
//
// The login fails closed on every settings file the program did not write: a file that is
// empty or holds no hash, a link to nothing, a settings folder that is a link to nothing (a
// share not mounted), a file that cannot be read, that is not a regular file or that is larger
// than kSettingsFileByteLimit, and a setting that is not a text holding a hash made by this
// program (with its own costs), accept no password at all, the empty one included, until
// --clear-password mends them. None of these makes the login wait; each refusal says why on
// standard error.
//
// Paths are kept as the file system's bytes, so that a home folder whose name is not valid
// UTF-8 still holds the settings file.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "platform/terminal_message.h"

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

// The path of the file the setting lives in, as the file system's bytes: the program's own
// settings file (QSettings' native format, the user's scope), named by the application's
// organisation and name. No other settings file is read.
QByteArray SettingsFileLocation();

// What the settings say the expected password is.
struct ExpectedPassword {
  enum class State {
    Empty,     // nothing at the settings file's path: the empty password
    Hash,      // a hash of ours, in `hash`
    Unusable,  // anything else: no password is accepted; `problem` says what is wrong
  };
  State state = State::Empty;
  std::string hash;
  platform::TerminalText problem;
};
ExpectedPassword ReadExpectedPassword();

// Whether a password typed in the login dialog is the expected one. When the settings let no
// password in, says why on standard error.
bool PasswordAccepted(const QString& typed);

// Why a password longer than kPasswordCharacterLimit cannot be set.
platform::TerminalText PasswordTooLong();

// Why a password cannot be set (too long, a NUL or another control character, which the
// login box cannot take); empty when it can be.
platform::TerminalText PasswordProblem(const QString& password);

// Stores the hash of the password as the expected password and checks, by reading it back,
// that the login will see it. An empty password clears the setting instead. On failure,
// returns false and, when `problem` is given, says why in plain words.
bool StoreExpectedPassword(const QString& password, platform::TerminalText* problem = nullptr);

// Back to the default, the empty password, checked the same way: removes the settings file,
// or a link to nothing in its place or in place of the settings folder.
bool ClearExpectedPassword(platform::TerminalText* problem = nullptr);

}  // namespace shell

// The login password setting: only an Argon2id hash is kept; no setting means the empty password.
#include <gtest/gtest.h>

#include <QSettings>

#include "shell/password.h"
#include "tests/shell/shell_fixture.h"

namespace {

using shell_test::TemporarySettings;

QString StoredValue() { return QSettings().value(QStringLiteral("ExpectedPassword")).toString(); }

TEST(PasswordHash, IsArgon2idSaltedAndVerifies) {
  const auto first = shell::HashPassword(QStringLiteral("くま 123"));
  const auto second = shell::HashPassword(QStringLiteral("くま 123"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->rfind("$argon2id$", 0), 0u) << *first;
  EXPECT_NE(*first, *second) << "each hash has its own salt";
  EXPECT_TRUE(shell::VerifyPassword(QStringLiteral("くま 123"), *first));
  EXPECT_TRUE(shell::VerifyPassword(QStringLiteral("くま 123"), *second));
  for (const char* wrong : {"くま 12", "くま 1234", "くま123", "くま  123", "クマ 123", ""}) {
    EXPECT_FALSE(shell::VerifyPassword(QString::fromUtf8(wrong), *first)) << wrong;
  }
  EXPECT_FALSE(shell::VerifyPassword(QStringLiteral("くま 123"), "not a hash"));
  EXPECT_FALSE(shell::VerifyPassword(QString(), std::string()));
}

TEST(ExpectedPassword, WithoutSettingOnlyTheEmptyTextIsAccepted) {
  TemporarySettings settings;
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
  for (const char* typed : {" ", "\u3000", "a", "0"}) {
    EXPECT_FALSE(shell::PasswordAccepted(QString::fromUtf8(typed))) << typed;
  }
}

TEST(ExpectedPassword, StoredAsHashNeverInTheClear) {
  TemporarySettings settings;
  const QString password = QStringLiteral("Sensei-ひみつ 42");
  ASSERT_TRUE(shell::StoreExpectedPassword(password));

  EXPECT_TRUE(StoredValue().startsWith(QStringLiteral("$argon2id$")));
  const QByteArray file = settings.FileBytes();
  ASSERT_FALSE(file.isEmpty());
  EXPECT_FALSE(file.contains(password.toUtf8()));
  EXPECT_FALSE(file.contains("Sensei"));
  EXPECT_FALSE(StoredValue().contains(QStringLiteral("Sensei")));

  EXPECT_TRUE(shell::PasswordAccepted(password));
  for (const char* typed : {"", "sensei-ひみつ 42", "Sensei-ひみつ 42 ", "Sensei-ひみつ42"}) {
    EXPECT_FALSE(shell::PasswordAccepted(QString::fromUtf8(typed))) << typed;
  }
}

TEST(ExpectedPassword, ClearingGoesBackToTheEmptyPassword) {
  TemporarySettings settings;
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("abc")));
  shell::ClearExpectedPassword();
  EXPECT_FALSE(QSettings().contains(QStringLiteral("ExpectedPassword")));
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
  EXPECT_FALSE(shell::PasswordAccepted(QStringLiteral("abc")));

  // Setting the empty password is the same as clearing.
  ASSERT_TRUE(shell::StoreExpectedPassword(QStringLiteral("abc")));
  ASSERT_TRUE(shell::StoreExpectedPassword(QString()));
  EXPECT_FALSE(QSettings().contains(QStringLiteral("ExpectedPassword")));
  EXPECT_TRUE(shell::PasswordAccepted(QString()));
}

TEST(ExpectedPassword, ValueThatIsNoHashAcceptsNothing) {
  TemporarySettings settings;
  // Written by hand in the clear: not taken as a password, and not as "no password" either.
  QSettings().setValue(QStringLiteral("ExpectedPassword"), QStringLiteral("abc"));
  EXPECT_FALSE(shell::PasswordAccepted(QStringLiteral("abc")));
  EXPECT_FALSE(shell::PasswordAccepted(QString()));
}

}  // namespace

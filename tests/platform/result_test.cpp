// The result type: a value or a message, never both, and a message never taken for a value.
#include "platform/result.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace velkaro {
namespace {

Result<int> half(int n) {
  if (n % 2 != 0) return failure(QStringLiteral("%1 is odd").arg(n));
  return n / 2;
}

TEST(Result, CarriesTheValueOrTheMessage) {
  const Result<int> good = half(8);
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(*good, 4);
  EXPECT_TRUE(good.error().isEmpty());

  const Result<int> bad = half(7);
  EXPECT_FALSE(bad.ok());
  EXPECT_FALSE(static_cast<bool>(bad));
  EXPECT_EQ(bad.error(), QStringLiteral("7 is odd"));
}

TEST(Result, AVoidResultFailsOnlyWithAMessage) {
  const Result<> done;
  EXPECT_TRUE(done.ok());
  const Result<> failed = failure(QStringLiteral("disk full"));
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.error(), QStringLiteral("disk full"));
}

TEST(Result, ATextValueIsNotAMessage) {
  const Result<QString> text = QStringLiteral("No.1");
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text, QStringLiteral("No.1"));
  const Result<QString> failed = failure(QStringLiteral("no way"));
  EXPECT_FALSE(failed.ok());
  // A bare message cannot turn into a failure by accident, nor a failure into a value.
  static_assert(!std::is_convertible_v<Failure, QString>);
}

}  // namespace
}  // namespace velkaro

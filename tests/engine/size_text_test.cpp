// Reading the size box's text.
#include "engine/size_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaro {
namespace {

// The cases pin the accepted range to 1 through 199: 0, 200 and overlong digit runs are rejected,
// as are inner spaces, exponents and decimals. Surrounding spaces and leading zeros are allowed,
// and so is one plus sign directly before the digits.
TEST(SizeTextTest, AcceptsWholeNumbersFromOneTo199Only) {
  // Each pair is an input and its expected result, with nullopt meaning the text is refused.
  const std::vector<std::pair<std::string_view, std::optional<std::int32_t>>> cases = {
      {"60", 60},
      {"1", 1},
      {"7", 7},
      {"199", 199},
      {" 60 ", 60},
      {"\xEF\xBC\x90\xEF\xBC\x96\xEF\xBC\x90", 60},  // full-width 060
      {"060", 60},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"0", std::nullopt},
      {"-5", std::nullopt},
      {"200", std::nullopt},
      {"70000", std::nullopt},
      {"99999999999", std::nullopt},
      {"6 0", std::nullopt},
      {"1e2", std::nullopt},
      {"60.5", std::nullopt},
      {"+60", 60},
      {" +5 ", 5},
      {"\xEF\xBC\x8B\xEF\xBC\x97", 7},  // full-width +7
      {"+", std::nullopt},
      {"+ 5", std::nullopt},
      {"++5", std::nullopt},
      {"+0", std::nullopt},
      {"+200", std::nullopt},
      {"5+", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    // Quoting the input makes the spaces visible when a case fails.
    EXPECT_EQ(parseMazeSize(text), expected) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace velkaro

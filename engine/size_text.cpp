// Strict parsing of the size box's text.
#include "engine/size_text.h"

namespace velkaro {
namespace {

// UTF-8 of U+3000 (ideographic space), U+FF0B (full-width plus) and U+FF10..U+FF19 (full-width
// digits).
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
constexpr std::string_view kFullWidthPlus = "\xEF\xBC\x8B";

bool isAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void trim(std::string_view& s) {
  for (;;) {
    if (!s.empty() && isAsciiBlank(s.front())) {
      s.remove_prefix(1);
    } else if (s.starts_with(kIdeographicSpace)) {
      s.remove_prefix(kIdeographicSpace.size());
    } else if (!s.empty() && isAsciiBlank(s.back())) {
      s.remove_suffix(1);
    } else if (s.ends_with(kIdeographicSpace)) {
      s.remove_suffix(kIdeographicSpace.size());
    } else {
      return;
    }
  }
}

// Reads one digit at the front of s, ASCII or full-width, and removes it.
std::optional<int> takeDigit(std::string_view& s) {
  if (!s.empty() && s.front() >= '0' && s.front() <= '9') {
    const int d = s.front() - '0';
    s.remove_prefix(1);
    return d;
  }
  if (s.size() >= 3 && s[0] == '\xEF' && s[1] == '\xBC') {
    const auto third = static_cast<unsigned char>(s[2]);
    if (third >= 0x90 && third <= 0x99) {
      s.remove_prefix(3);
      return third - 0x90;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> parseMazeSize(std::string_view utf8) {
  trim(utf8);
  // A plus sign may stand right before the digits, as in any signed number.
  if (utf8.starts_with('+')) {
    utf8.remove_prefix(1);
  } else if (utf8.starts_with(kFullWidthPlus)) {
    utf8.remove_prefix(kFullWidthPlus.size());
  }
  if (utf8.empty()) {
    return std::nullopt;
  }
  std::int32_t value = 0;
  while (!utf8.empty()) {
    const auto digit = takeDigit(utf8);
    if (!digit) {
      return std::nullopt;
    }
    value = value * 10 + *digit;
    if (value > kMaxSize) {
      return std::nullopt;  // stops long digit runs before they could overflow
    }
  }
  if (value < kMinSize) {
    return std::nullopt;
  }
  return value;
}

}  // namespace velkaro

// The paper files are made on when none is asked for: the C library's paper of the user's locale,
// read from real compiled locales, and that size taken to the nearest paper velkaro knows.
#include "platform/qt/locale_paper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "sheet/paper_names.h"
#include "tests/support/compiled_locales.h"

namespace velkaro {
namespace {

TEST(LocalePaper, ASizeWithinTwoMillimetresOfAPaperIsThatPaper) {
  struct Case {
    double width;
    double height;
    const char* paper;  // nullptr: none
  };
  for (const Case& c : std::vector<Case>{
           {210, 297, "A4"},
           {212, 297, "A4"},  // 2 mm off: the last taken
           {213, 297, nullptr},
           {210, 299, "A4"},
           {210, 300, nullptr},
           {208, 295, "A4"},
           {216, 279, "Letter"},  // en_US and en_CA, and not the book
                                  // trim of Letter's size
           {215.9, 279.4, "Letter"},
           {217.9, 279, "Letter"},
           {218, 279, nullptr},
           {216, 356, "Legal"},
           {297, 420, "A3"},
           {148, 210, "A5"},
           {257, 364, "B4"},
           {250, 353, "ISO-B4"},
           {182, 257, "B5"},
           {176, 250, "ISO-B5"},
           {203, 254, "8x10in"},
           {100, 100, nullptr},
       }) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mm");
    const std::optional<QPageSize> paper = paperNear(QSizeF(c.width, c.height));
    ASSERT_EQ(paper.has_value(), c.paper != nullptr);
    if (paper) {
      EXPECT_EQ(nameOfPaper(*paper), QLatin1String(c.paper));
    }
  }
}

TEST(LocalePaper, TheSessionsLocaleGivesThePaperAsTheCLibraryResolvesIt) {
  const CompiledLocales compiled({"en_US", "en_CA", "ja_JP"});
  ASSERT_TRUE(compiled.failed().isEmpty()) << compiled.failed().join('\n').toStdString();
  struct Case {
    const char* lang;
    const char* paper;  // LC_PAPER; nullptr: unset
    const char* all;    // LC_ALL; nullptr: unset
    std::optional<QSizeF> millimetres;
    const char* used;
  };
  for (const Case& c : std::vector<Case>{
           {"en_US.UTF-8", nullptr, nullptr, QSizeF(216, 279), "Letter"},
           {"en_CA.UTF-8", nullptr, nullptr, QSizeF(216, 279), "Letter"},
           {"ja_JP.UTF-8", nullptr, nullptr, QSizeF(210, 297), "A4"},
           {"ja_JP.UTF-8", "en_US.UTF-8", nullptr, QSizeF(216, 279), "Letter"},
           {"en_US.UTF-8", "ja_JP.UTF-8", nullptr, QSizeF(210, 297), "A4"},
           {"ja_JP.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", QSizeF(216, 279), "Letter"},
           {"en_US.UTF-8", "en_US.UTF-8", "ja_JP.UTF-8", QSizeF(210, 297), "A4"},
           {"C", nullptr, nullptr, QSizeF(210, 297), "A4"},
           // A locale that is not installed names no paper: A4.
           {"de_DE.UTF-8", nullptr, nullptr, std::nullopt, "A4"},
           {"en_US.UTF-8", "de_DE.UTF-8", nullptr, std::nullopt, "A4"},
       }) {
    SCOPED_TRACE(testing::Message() << "LANG=" << c.lang << " LC_PAPER=" << (c.paper ? c.paper : "")
                                    << " LC_ALL=" << (c.all ? c.all : ""));
    ScopedEnvironment environment;
    environment.set("LOCPATH", compiled.path());
    environment.set("LANG", QLatin1String(c.lang));
    for (const auto& [name, value] : {std::pair{"LC_PAPER", c.paper}, std::pair{"LC_ALL", c.all}}) {
      if (value != nullptr) {
        environment.set(name, QLatin1String(value));
      } else {
        environment.unset(name);
      }
    }
    EXPECT_EQ(localePaperMillimetres(), c.millimetres);
    EXPECT_EQ(nameOfPaper(usersPaper()), QLatin1String(c.used));
  }
}

}  // namespace
}  // namespace velkaro

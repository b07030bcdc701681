// A long run of random commands on the main window, as a restless user would give them: all eight
// buttons clicked, sizes and glyph texts typed, sheets printed to PDF files. Nothing may crash or
// trip a sanitizer, every command leaves the window usable, and memory stays bounded.
//
// The run prints its seed first; VELKARO_SOAK_SEED=<seed> repeats it.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/maze_geometry.h"
#include "engine/seeded_random.h"
#include "platform/clock_texts.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/sheet_printer.h"
#include "tests/support/window_doubles.h"
#include "ui/main/main_window.h"

namespace velkaro {
namespace {

constexpr int kCommands = 2000;
constexpr std::array<int, 4> kCheckpoints{500, 1000, 1500, 2000};

// Prints each sheet into the same PDF file, as a PDF printer would.
class PdfFilePrinter final : public SheetPrinter {
 public:
  explicit PdfFilePrinter(QString path) : path_(std::move(path)) {}
  Result<> printPage(const std::function<void(QPainter&, const QRectF&)>& paint) override {
    QPdfWriter writer(path_);
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer)) return failure(QStringLiteral("cannot write ") + path_);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(writer.width(), writer.height())));
    painter.end();
    ++pages;
    return {};
  }
  int pages = 0;

 private:
  QString path_;
};

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the program holds on the heap now: the allocator's own count, without what a sanitizer
// keeps in quarantine or what the allocator has not given back to the system.
long liveHeapKiB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
  return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

long peakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Glyph texts a user might paste: nothing, a lot, pictographs, right-to-left scripts, control
// characters, and random characters from anywhere in Unicode.
QString randomGlyphText(std::mt19937_64& rng) {
  static const std::array<QString, 8> kinds{
      QString(),
      QStringLiteral("字"),
      QString(3000, QChar(0x8FF7)),  // 迷 many times over
      QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\xA7\xA9\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91"
                        "\xA9"),  // emoji, a ZWJ sequence
      QString::fromUtf8(
          "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"),
      QString::fromUtf8("\x01\x02\x1B[31m\t\n\r\x7F\xE2\x80\xAE\xE2\x80\x8B"),  // controls
      QStringLiteral("田"),
      QString(),
  };
  const auto pick = rng() % (kinds.size() + 2);
  if (pick < kinds.size()) return kinds[pick];
  QString text;
  const auto length = rng() % 40;
  for (std::uint64_t k = 0; k < length; ++k) {
    const auto code = static_cast<char32_t>(rng() % 0x110000);
    if (code >= 0xD800 && code <= 0xDFFF) continue;
    text += QString::fromUcs4(&code, 1);
  }
  return text;
}

TEST(ClickSoak, TwoThousandRandomCommandsStayCorrectAndBounded) {
  const char* fromEnv = std::getenv("VELKARO_SOAK_SEED");
  const std::uint64_t seed =
      fromEnv != nullptr ? std::strtoull(fromEnv, nullptr, 10) : std::random_device{}();
  std::printf("click soak seed: %llu (VELKARO_SOAK_SEED to repeat)\n",
              static_cast<unsigned long long>(seed));
  RecordProperty("seed", std::to_string(seed));
  std::mt19937_64 rng(seed);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdfPath = dir.filePath(QStringLiteral("sheet.pdf"));
  SeededRandom random(seed);
  FixedClock clock;
  FakeDialogs dialogs;
  dialogs.answerYes = true;  // a stamp can cut every way: print such a maze all the same
  PdfFilePrinter printer(pdfPath);
  MainWindow form(MainWindowServices{
      .random = &random, .clock = &clock, .dialogs = &dialogs, .printer = &printer});
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  const auto button = [&form](const char* name) {
    return form.findChild<QPushButton*>(QLatin1String(name));
  };
  const std::array<QPushButton*, 8> buttons{button("beginnerButton"), button("intermediateButton"),
                                            button("advancedButton"), button("extendButton"),
                                            button("gapsButton"),     button("eraseButton"),
                                            button("stampButton"),    button("printButton")};
  auto* sizeBox = form.findChild<QLineEdit*>(QStringLiteral("sizeBox"));
  auto* glyphBox = form.findChild<QLineEdit*>(QStringLiteral("glyphBox"));
  for (QPushButton* b : buttons) ASSERT_NE(b, nullptr);
  ASSERT_NE(sizeBox, nullptr);
  ASSERT_NE(glyphBox, nullptr);

  const long startKiB = residentKiB();
  const long startHeapKiB = liveHeapKiB();
  std::vector<long> residentAt;
  std::vector<long> heapAt;
  std::vector<std::size_t> listAt;
  int prints = 0;
  int refused = 0;
  for (int command = 1; command <= kCommands; ++command) {
    const auto what = rng() % 16;
    if (what < 8) {
      // The print is the slowest command; give it its share but no more.
      const auto index = (what == 7 && rng() % 2 == 0) ? rng() % 7 : what;
      if (index == 7) ++prints;
      QTest::mouseClick(buttons[index], Qt::LeftButton);
    } else if (what < 12) {
      sizeBox->setText(QString::number(kMinSize + rng() % kMaxSize));
      if (rng() % 2 == 0) QTest::mouseClick(buttons[5], Qt::LeftButton);
    } else if (what < 15) {
      glyphBox->setText(randomGlyphText(rng));
    } else {
      // A size the box refuses: a message and nothing else.
      static const std::array<const char*, 5> kBad{"abc", "0", "200", "-5", ""};
      const MazeState before = form.maze().state();
      const std::size_t drawn = form.mazePicture().drawing().ops().size();
      const qsizetype warnings = dialogs.warnings.size();
      const QString kept = sizeBox->text();
      sizeBox->setText(QString::fromLatin1(kBad[rng() % kBad.size()]));
      QTest::mouseClick(buttons[5], Qt::LeftButton);
      ASSERT_EQ(dialogs.warnings.size(), warnings + 1) << "command " << command;
      ASSERT_TRUE(form.maze().state() == before) << "command " << command;
      ASSERT_EQ(form.mazePicture().drawing().ops().size(), drawn) << "command " << command;
      sizeBox->setText(kept);
      ++refused;
    }

    // After every command the window is whole again and the walker inside its maze.
    for (QPushButton* b : buttons) ASSERT_TRUE(b->isVisible()) << "command " << command;
    const MazeState& s = form.maze().state();
    ASSERT_GE(s.n, kMinSize);
    ASSERT_LE(s.n, kMaxSize);
    ASSERT_TRUE(s.x >= 1 && s.x <= s.n && s.y >= 1 && s.y <= s.n) << "command " << command;

    if (command == kCheckpoints[residentAt.size()]) {
      listAt.push_back(form.mazePicture().drawing().ops().size());
      // Measured on the same footing each time: an erased 60 x 60 maze.
      const QString size = sizeBox->text();
      sizeBox->setText(QStringLiteral("60"));
      QTest::mouseClick(buttons[5], Qt::LeftButton);
      sizeBox->setText(size);
      QCoreApplication::processEvents();
      residentAt.push_back(residentKiB());
      heapAt.push_back(liveHeapKiB());
      std::printf(
          "after %4d commands: drawing list %6zu, live heap %6ld KiB, resident %6ld KiB, "
          "peak resident %6ld KiB\n",
          command, listAt.back(), heapAt.back(), residentAt.back(), peakResidentKiB());
      if (residentAt.size() == kCheckpoints.size()) break;
    }
  }
  std::printf(
      "prints %d (%d pages written), refused sizes %d; at start live heap %ld KiB, resident %ld "
      "KiB\n",
      prints, printer.pages, refused, startHeapKiB, startKiB);

  EXPECT_EQ(printer.pages, prints);
  QFile pdf(pdfPath);
  if (prints > 0) {
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
  }
  // The drawing list holds what was drawn since the last reset: at most a few boxes per step of
  // the largest maze, never the history of the whole run.
  for (std::size_t length : listAt) EXPECT_LT(length, 400'000u);
  // Memory settles once the caches are warm: over the second thousand commands the heap grows
  // by no more than a generous fixed amount (font caches for new characters), whatever the first
  // thousand took. A leak per command or per print would show here.
  EXPECT_LT(heapAt[3] - heapAt[1], 16 * 1024) << "the heap keeps growing with the commands";
}

}  // namespace
}  // namespace velkaro

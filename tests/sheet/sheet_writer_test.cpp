// Sheets written as files when something goes wrong: whatever fails, and wherever, the files on
// the disk stay as they were and no temporary file is left; a write that succeeds replaces them
// all, with permissions as the umask and the old files say.
#include "sheet/sheet_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "engine/drawing_list.h"
#include "sheet/sheet.h"
#include "tests/support/sheet_doubles.h"

namespace velkaro {
namespace {

// A sheet with a black maze square and one white corridor.
class Sheet {
 public:
  Sheet() {
    surface_.fillBox(0, 0, 6000, 6000, kBlack);
    surface_.fillBox(100, 100, 5900, 200, kWhite);
  }
  SheetContent content() const { return {surface_.list(), QStringLiteral("No.2026/12/12-1")}; }

 private:
  RecordingSurface surface_{6020, 6260.8F};
};

enum class Failure { None, TargetIsAFolder, CannotCreate, ShortWrite, FailedMove, Interrupted };

const char* nameOf(Failure f) {
  switch (f) {
    case Failure::None:
      return "none";
    case Failure::TargetIsAFolder:
      return "target is a folder";
    case Failure::CannotCreate:
      return "cannot create";
    case Failure::ShortWrite:
      return "short write";
    case Failure::FailedMove:
      return "failed rename";
    case Failure::Interrupted:
      return "interrupted";
  }
  return "";
}

// The files one save writes, as 保存… and 解答つきで保存… name them: the sheet's, and with an
// answer a second file beside it unless the answer is the PDF's second page.
QStringList targetsOf(const QString& sheet, SheetFormat format, bool withAnswer) {
  if (!withAnswer) return {sheet};
  if (format == SheetFormat::Pdf) return {sheet, sheet};
  return {sheet, answerFileName(sheet)};
}

// The temporary file beside `target` while it is being written.
QString temporaryOf(const QString& target) {
  const QFileInfo info(target);
  const QStringList found = info.dir().entryList({QStringLiteral(".%1.*").arg(info.fileName())},
                                                 QDir::Files | QDir::Hidden);
  return found.size() == 1 ? info.dir().filePath(found[0]) : QString();
}

TEST(SheetWriterTest, WhateverFailsTheOldFilesStayAndNoTemporaryIsLeft) {
  const Sheet sheet;
  for (Failure failure : {Failure::None, Failure::TargetIsAFolder, Failure::CannotCreate,
                          Failure::ShortWrite, Failure::FailedMove, Failure::Interrupted}) {
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Png, SheetFormat::Svg}) {
      for (bool withAnswer : {false, true}) {
        SCOPED_TRACE(QStringLiteral("%1, %2%3")
                         .arg(QLatin1String(nameOf(failure)), suffixOf(format),
                              withAnswer ? QStringLiteral(" with answer") : QString())
                         .toStdString());
        QTemporaryDir folder;
        // A name too long for its temporary file's name, which is longer by eight: for the last
        // file, so that with an answer the sheet's own temporary file is made first.
        const bool twoFiles = withAnswer && format != SheetFormat::Pdf;
        const qsizetype stem = failure != Failure::CannotCreate ? 5 : twoFiles ? 240 : 247;
        const QString name = QString(stem, QLatin1Char('s')) + QLatin1Char('.') + suffixOf(format);
        const QStringList targets = targetsOf(folder.filePath(name), format, withAnswer);
        const QString& last = targets.back();
        // Old files in every target's place; for the folder case the last one is a folder.
        for (const QString& target : targets) {
          if (failure == Failure::TargetIsAFolder && target == last) {
            ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/inside")));
          } else {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly)) << target.toStdString();
            old.write("old " + QFileInfo(target).fileName().toUtf8());
          }
        }
        const auto before = folderContents(folder.path());

        Result<> outcome;
        {
          SheetWriter writer(format, QPageSize(QPageSize::A4));
          std::optional<FileSizeLimit> limit;
          if (failure == Failure::ShortWrite) limit.emplace(512);  // every sheet is larger
          for (const QString& target : targets) {
            if (outcome) outcome = writer.add(sheet.content(), target);
          }
          if (outcome && failure == Failure::FailedMove) {
            // Someone removes the last file's temporary file before it is moved.
            ASSERT_TRUE(QFile::remove(temporaryOf(last)));
          }
          if (outcome && failure != Failure::Interrupted) outcome = writer.finish();
        }
        const bool written = outcome.ok();
        const QString error = outcome.error();

        if (failure == Failure::None) {
          EXPECT_TRUE(written) << error.toStdString();
          const auto after = folderContents(folder.path());
          EXPECT_EQ(after.size(), before.size()) << "temporary files left";
          for (const auto& [file, contents] : after) {
            EXPECT_FALSE(contents.startsWith("old ")) << file.toStdString() << " not replaced";
          }
          continue;
        }
        if (failure != Failure::Interrupted) {
          EXPECT_FALSE(written);
          // The one line names the file that failed: the first one a short write meets.
          const QString failed = failure == Failure::ShortWrite ? targets.front() : last;
          EXPECT_TRUE(error.contains(failed)) << error.toStdString();
        }
        EXPECT_EQ(folderContents(folder.path()), before);
      }
    }
  }
}

TEST(SheetWriterTest, AMoveThatFailsPutsBackTheFilesMovedBeforeIt) {
  const Sheet sheet;
  // The sheet's file moves first: onto an old file, which comes back, or onto a free name, which
  // is free again.
  for (bool oldSheet : {true, false}) {
    SCOPED_TRACE(oldSheet ? "over an old sheet" : "beside no sheet");
    QTemporaryDir folder;
    const QString sheetFile = folder.filePath(QStringLiteral("maze.png"));
    const QString answerFile = folder.filePath(QStringLiteral("maze-answer.png"));
    for (const QString& old :
         oldSheet ? QStringList{sheetFile, answerFile} : QStringList{answerFile}) {
      QFile file(old);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("old");
    }
    const auto before = folderContents(folder.path());
    SheetWriter writer(SheetFormat::Png, QPageSize(QPageSize::A4));
    ASSERT_TRUE(writer.add(sheet.content(), sheetFile).ok());
    ASSERT_TRUE(writer.add(sheet.content(), answerFile).ok());
    ASSERT_TRUE(QFile::remove(temporaryOf(answerFile)));
    const Result<> finished = writer.finish();
    EXPECT_FALSE(finished.ok());
    EXPECT_TRUE(finished.error().contains(answerFile)) << finished.error().toStdString();
    EXPECT_EQ(folderContents(folder.path()), before);
  }
}

TEST(SheetWriterTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsPermissions) {
  const Sheet sheet;
  struct Case {
    mode_t umask;
    std::optional<mode_t> old;  // the old file's permissions, if there is one
    mode_t expected;
  };
  for (const Case& c : std::vector<Case>{
           {022, std::nullopt, 0644},
           {077, std::nullopt, 0600},
           {027, std::nullopt, 0640},
           {022, 0600, 0600},
           {077, 0664, 0664},
       }) {
    SCOPED_TRACE(QStringLiteral("umask %1, old file %2")
                     .arg(c.umask, 3, 8, QLatin1Char('0'))
                     .arg(c.old ? QString::number(*c.old, 8) : QStringLiteral("none"))
                     .toStdString());
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("sheet.svg"));
    if (c.old) {
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), *c.old), 0);
    }
    const mode_t saved = ::umask(c.umask);
    const QString error = saveSheet(target, SheetFormat::Svg, sheet.content()).error();
    ::umask(saved);
    ASSERT_EQ(error, QString());
    struct stat written {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, c.expected) << std::oct << (written.st_mode & 07777);
  }
}

// A PDF's Title is the program's name unless it is given one (a book's title), in any script.
TEST(SheetWriterTest, APdfCarriesTheTitleItIsGiven) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Sheet sheet;
  struct Case {
    QString given;
    QString written;
  };
  for (const Case& c : {Case{QString(), QStringLiteral("velkaro")},
                        Case{QStringLiteral("Brave Explorers"), QStringLiteral("Brave Explorers")},
                        Case{QStringLiteral("めいろ 1"), QStringLiteral("めいろ 1")}}) {
    const QString file = dir.filePath(QStringLiteral("t.pdf"));
    SheetWriter writer(SheetFormat::Pdf, QPageSize(QPageSize::A4));
    writer.setTitle(c.given);
    ASSERT_TRUE(writer.add(sheet.content(), file).ok());
    ASSERT_TRUE(writer.finish().ok());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // Qt writes the Info dictionary's strings as UTF-16 with a byte order mark.
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar ch : c.written) {
      utf16.append(static_cast<char>(ch.unicode() >> 8));
      utf16.append(static_cast<char>(ch.unicode() & 0xff));
    }
    const qsizetype at = bytes.indexOf("/Title (" + utf16 + ")");
    EXPECT_GE(at, 0) << c.given.toStdString();
  }
}

}  // namespace
}  // namespace velkaro

// Stand-ins for the clock and the dialogs in window tests.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/clock_texts.h"
#include "platform/qt/dialogs.h"
#include "platform/stopwatch.h"

QT_BEGIN_NAMESPACE
// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace velkaro {

class FixedClock final : public ClockTexts {
 public:
  std::string dateText() override { return "2026/12/12"; }
  std::string timeText() override { return "21:10:05"; }
};

// A stopwatch that moves only when a test moves it.
class FakeStopwatch final : public Stopwatch {
 public:
  std::int64_t milliseconds() override { return now; }
  std::int64_t now = 1'000'000;
};

// The message boxes, questions and save dialogs, answered as a test sets them up, with everything
// they were asked kept for the test to read.
class FakeDialogs final : public Dialogs {
 public:
  void warn(QWidget*, const QString& title, const QString& text) override {
    warningTitles << title;
    warnings << text;
  }
  void inform(QWidget*, const QString& title, const QString& text) override {
    messageTitles << title;
    messages << text;
  }
  bool ask(QWidget*, const QString&, const QString& text) override {
    questions << text;
    return answerYes;
  }
  QString saveFileName(QWidget*, const QString&, const QString& suggested,
                       const QString& type) override {
    suggestions << suggested;
    offered = type;
    return fileName;
  }
  QString saveFileOfType(QWidget*, const QString&, const QString& suggested, const QString& filters,
                         QString* selectedFilter) override {
    suggestions << suggested;
    offered = filters;
    if (!filter.isEmpty()) *selectedFilter = filter;
    return fileName;
  }
  QString saveFileOnPaper(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filters, QString* selectedFilter,
                          PaperOffer* offer) override {
    paperOffered = *offer;
    if (!paper.isEmpty()) offer->chosen = paper;
    return saveFileOfType(parent, title, suggested, filters, selectedFilter);
  }
  QString saveFileOnPage(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filters, QString* selectedFilter, PaperOffer* paperOffer,
                         PageOffer* offer) override {
    pageOffered = offer != nullptr ? std::optional<PageOffer>(*offer) : std::nullopt;
    if (offer != nullptr && !layout.isEmpty()) offer->chosen = layout;
    if (offer != nullptr && pageTitle) offer->title = *pageTitle;
    return saveFileOnPaper(parent, title, suggested, filters, selectedFilter, paperOffer);
  }
  QString openFileName(QWidget*, const QString&, const QString& filters) override {
    openOffered << filters;
    return openName;
  }

  // The answers: to every question, the file a save dialog chooses (empty: cancelled) and the type
  // it chooses in a dialog that offers several (empty: the first).
  bool answerYes = false;
  QString fileName;
  QString filter;
  QString openName;  // what an open dialog chooses; empty: cancelled
  QString paper;     // the paper a dialog that offers one chooses; empty: the one shown first
  QString layout;  // the page's layout a dialog that offers one chooses; empty: the one shown first
  std::optional<QString> pageTitle;  // the title typed there; none: the one shown first

  // What was shown: each warning's title and text, each question, each save dialog's suggested
  // name and the types the last one offered.
  QStringList warningTitles;
  QStringList warnings;
  QStringList messageTitles;  // each message that tells of something done, and its text
  QStringList messages;
  QStringList questions;
  QStringList suggestions;
  QString offered;
  QStringList openOffered;               // the types each open dialog offered
  PaperOffer paperOffered;               // the papers the last dialog that offers one offered
  std::optional<PageOffer> pageOffered;  // the layouts the last save dialog offered; none: none
};

}  // namespace velkaro

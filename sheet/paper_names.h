// The papers files can be made on, by the names the command line and the messages use.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/qt/locale_paper.h"

namespace velkaro {

struct PaperName {
  const char* name;
  QPageSize::PageSizeId id;  // QPageSize::Custom for a book's trim, given in inches
  double widthIn = 0;
  double heightIn = 0;

  // A book's trim: a page size print-on-demand presses bind, not a sheet of office paper.
  constexpr bool trim() const { return id == QPageSize::Custom; }
  QPageSize pageSize() const {
    if (!trim()) return QPageSize(id);
    return QPageSize(QSizeF(widthIn, heightIn), QPageSize::Inch, QLatin1String(name),
                     QPageSize::ExactMatch);
  }
};

// B4 and B5 are the Japanese B sizes (257 x 364 mm, 182 x 257 mm) that schools print on; ISO-B4
// and ISO-B5 are 250 x 353 mm and 176 x 250 mm. 8.5x11in is Letter under a book's name.
inline constexpr std::array<PaperName, 14> kPaperNames{{
    {"A4", QPageSize::A4},
    {"A3", QPageSize::A3},
    {"A5", QPageSize::A5},
    {"B4", QPageSize::JisB4},
    {"B5", QPageSize::JisB5},
    {"ISO-B4", QPageSize::B4},
    {"ISO-B5", QPageSize::B5},
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
    {"8.5x11in", QPageSize::Custom, 8.5, 11},
    {"8.25x11in", QPageSize::Custom, 8.25, 11},
    {"8x10in", QPageSize::Custom, 8, 10},
    {"7x10in", QPageSize::Custom, 7, 10},
    {"6x9in", QPageSize::Custom, 6, 9},
}};

// The paper a name stands for, whatever its case and surrounding spaces.
inline std::optional<QPageSize> paperNamed(const QString& name) {
  for (const PaperName& n : kPaperNames) {
    if (name.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      return n.pageSize();
    }
  }
  return std::nullopt;
}

// The paper's name as the command line takes it, or Qt's own name for any other paper. A trim
// of Letter's size is Letter.
inline QString nameOfPaper(const QPageSize& paper) {
  for (const PaperName& n : kPaperNames) {
    if (n.trim() ? paper.sizePoints() == n.pageSize().sizePoints() : n.id == paper.id()) {
      return QLatin1String(n.name);
    }
  }
  return paper.name();
}

// The papers the window's dialogs offer for sheets: every paper of the table but a book's trims,
// with `chosen` added where it is none of them.
inline QStringList sheetPaperNames(const QString& chosen = {}) {
  QStringList names;
  for (const PaperName& n : kPaperNames) {
    if (!n.trim()) names << QLatin1String(n.name);
  }
  if (!chosen.isEmpty() && !names.contains(chosen)) names << chosen;
  return names;
}

// What a dialog's list shows for the paper named `name`: the name and the size in millimetres.
inline QString paperCaption(const QString& name) {
  const std::optional<QPageSize> paper = paperNamed(name);
  if (!paper) return name;
  const QSizeF mm = paper->size(QPageSize::Millimeter);
  return QStringLiteral("%1 (%2 × %3 mm)")
      .arg(name)
      .arg(qRound(mm.width()))
      .arg(qRound(mm.height()));
}

// How far a size in millimetres may be from a paper's to be that paper: locales round their paper
// to whole millimetres (Letter, 215.9 x 279.4 mm, is 216 x 279).
inline constexpr double kPaperToleranceMm = 2.0;

// The paper of the table whose width and height are both within kPaperToleranceMm of
// `millimetres` (upright), the nearest one where several are; nothing when none is.
inline std::optional<QPageSize> paperNear(const QSizeF& millimetres) {
  std::optional<QPageSize> nearest;
  double nearestOff = kPaperToleranceMm;
  for (const PaperName& n : kPaperNames) {
    const QPageSize paper = n.pageSize();
    const QSizeF size = paper.size(QPageSize::Millimeter);
    const double off = std::max(std::abs(size.width() - millimetres.width()),
                                std::abs(size.height() - millimetres.height()));
    // Ties keep the first listed, so Letter's size is Letter and not the book trim of its size.
    if (off <= nearestOff + 1e-9 && (!nearest || off < nearestOff - 1e-9)) {
      nearest = paper;
      nearestOff = off;
    }
  }
  return nearest;
}

// The paper files are made on when none is asked for: the one the user's locale prints on, or A4
// where that is none of the table's.
inline QPageSize usersPaper() {
  if (const std::optional<QSizeF> local = localePaperMillimetres()) {
    if (const std::optional<QPageSize> paper = paperNear(*local)) return *paper;
  }
  return QPageSize(QPageSize::A4);
}

}  // namespace velkaro

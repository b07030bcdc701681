// The papers files can be made on, by the names the command line and the messages use.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <array>
#include <optional>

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

}  // namespace velkaro

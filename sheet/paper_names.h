// The papers files can be made on, by the names the command line and the messages use.
#pragma once

#include <QPageSize>
#include <QString>
#include <array>
#include <optional>

namespace velkaro {

struct PaperName {
  const char* name;
  QPageSize::PageSizeId id;
};

// B5 is the Japanese B5 (182 x 257 mm) that schools print on; ISO-B5 is 176 x 250 mm.
inline constexpr std::array<PaperName, 7> kPaperNames{{
    {"A4", QPageSize::A4},
    {"A3", QPageSize::A3},
    {"A5", QPageSize::A5},
    {"B5", QPageSize::JisB5},
    {"ISO-B5", QPageSize::B5},
    {"Letter", QPageSize::Letter},
    {"Legal", QPageSize::Legal},
}};

// The paper a name stands for, whatever its case and surrounding spaces.
inline std::optional<QPageSize> paperNamed(const QString& name) {
  for (const PaperName& n : kPaperNames) {
    if (name.trimmed().compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
      return QPageSize(n.id);
    }
  }
  return std::nullopt;
}

// The paper's name as the command line takes it, or Qt's own name for any other paper.
inline QString nameOfPaper(const QPageSize& paper) {
  for (const PaperName& n : kPaperNames) {
    if (n.id == paper.id()) return QLatin1String(n.name);
  }
  return paper.name();
}

}  // namespace velkaro

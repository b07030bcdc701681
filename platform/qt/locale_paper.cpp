// The locale's paper, read through glibc's LC_PAPER items.
#include "platform/qt/locale_paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

namespace velkaro {

std::optional<QSizeF> localePaperMillimetres() {
  // A locale object of its own, so the program's locale stays as Qt set it.
  const locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (paper == static_cast<locale_t>(nullptr)) return std::nullopt;
  // These two items are numbers handed back in the pointer's place, not strings.
  const auto item = [paper](nl_item which) {
    return static_cast<int>(
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(which, paper))));
  };
  const int width = item(_NL_PAPER_WIDTH);
  const int height = item(_NL_PAPER_HEIGHT);
  freelocale(paper);
  if (width <= 0 || height <= 0) return std::nullopt;
  return QSizeF(width, height);
}

}  // namespace velkaro

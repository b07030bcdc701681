// The fonts of the main window's design table by role, shared by the window and its sheet.
#pragma once

#include <QFont>
#include <QString>

#include "sheet/main_window_layout.h"

namespace velkaro {

// "ＭＳ Ｐゴシック" and "ＭＳ ゴシック" are asked for first; Debian's IPA fonts stand in for them.
// FontRole::None gives the default font.
inline QFont designFont(FontRole role) {
  QFont font;
  switch (role) {
    case FontRole::None:
      return font;
    case FontRole::Small:
    case FontRole::Large:
      font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
      font.setPointSizeF(role == FontRole::Small ? 8.25 : 14.25);
      font.setWeight(QFont::Normal);
      return font;
    case FontRole::Arrow:
      font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")});
      font.setPointSizeF(9.75);
      font.setWeight(QFont::Bold);
      return font;
  }
  return font;
}

}  // namespace velkaro

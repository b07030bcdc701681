// The paper the user's locale prints on, as the C library knows it (LC_PAPER).
#pragma once

#include <QSizeF>
#include <optional>

namespace velkaro {

// The width and height in millimetres that LC_PAPER gives, resolved from the environment as the
// C library resolves it (LC_ALL, then LC_PAPER, then LANG); nothing when that locale is not
// installed or names no paper.
std::optional<QSizeF> localePaperMillimetres();

}  // namespace velkaro

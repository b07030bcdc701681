// Tooltips on the main window's controls: one short sentence each, in the user's language.
#pragma once

#include <array>

class QWidget;

namespace velkaro {

struct ToolTip {
  const char* objectName;
  const char* text;  // Japanese; translated under kToolTipContext
};

inline constexpr const char* kToolTipContext = "velkaro::ToolTips";

extern const std::array<ToolTip, 11> kToolTips;

// Sets each tooltip, translated, on the child of `window` with its object name.
void setToolTips(QWidget& window);

}  // namespace velkaro

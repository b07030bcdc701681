// Tooltips on the main window's controls: one short sentence each, in the user's language.
#pragma once

#include <QString>
#include <array>

namespace velkaro {

struct ControlDesign;

struct ToolTip {
  const ControlDesign* control;  // a row of the main window's design table
  const char* text;              // Japanese; translated under kToolTipContext
};

inline constexpr const char* kToolTipContext = "velkaro::ToolTips";

extern const std::array<ToolTip, 11> kToolTips;

// The control's tooltip in the user's language; empty for a control that has none.
QString toolTipOf(const ControlDesign& control);

}  // namespace velkaro

// The texts of the main window's controls in the user's language: the buttons' captions, the
// tooltips and the names a screen reader gives each control.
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

extern const std::array<ToolTip, 14> kToolTips;

// The control's tooltip in the user's language; empty for a control that has none.
QString toolTipOf(const ControlDesign& control);

// A button's caption and a control's accessible name, translated under kControlTextContext.
struct ControlText {
  const ControlDesign* control;
  const char* text;  // Japanese
};

inline constexpr const char* kControlTextContext = "velkaro::Controls";

// The eight buttons' captions as designed. Another language may break one into two lines.
extern const std::array<ControlText, 8> kButtonCaptions;
// What a screen reader calls each control that has no caption of its own to read.
extern const std::array<ControlText, 8> kAccessibleNames;

// A button's caption in the user's language; in a Japanese session, the design's own caption.
QString buttonCaptionOf(const ControlDesign& button);
// The control's accessible name in the user's language: a button's caption on one line, any
// other control's name from kAccessibleNames.
QString accessibleNameOf(const ControlDesign& control);

}  // namespace velkaro

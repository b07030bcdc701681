// The main window's design: every control with its place in twips, caption, colours and font.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/surface.h"

namespace velkaro {

enum class ControlKind { TextBox, Button, Picture, Label };
enum class FontRole { None, Small, Large, Arrow };

struct ControlDesign {
  std::string_view name;  // object name; arrays as "arrowBox"
  ControlKind kind;
  int left, top, width, height;  // twips
  std::string_view caption;
  std::optional<Rgb> background;  // nullopt: the kind's default or the system colour
  std::optional<Rgb> textColour;
  FontRole font;
  int tabIndex;
};

inline constexpr Rgb kLevelYellow{255, 255, 192};
inline constexpr Rgb kGlyphOrange{255, 224, 192};

inline constexpr int kClientWidthTwips = 6285;
inline constexpr int kClientHeightTwips = 7215;

// The credit line on the black strip under the maze.
inline constexpr std::string_view kCreditLine = "velkaro  迷路であそぼう";

// Front to back: each control lies in front of those after it. Each row: object name, kind,
// left, top, width, height (twips), caption, background, text colour, font, tab index.
// clang-format off
inline constexpr std::array<ControlDesign, 16> kMainWindowDesign{{
    {"arrowBox",           ControlKind::TextBox, 0,    0,    135,  165,  "→",         kWhite,             kBlack, FontRole::Small, 15},
    {"creditBox",          ControlKind::TextBox, 240,  6000, 2175, 165,  kCreditLine, kBlack,             kWhite, FontRole::Small, 14},
    {"serialBox",          ControlKind::TextBox, 3120, 6000, 2655, 165,  "No.",       kBlack,             kWhite, FontRole::Small, 7},
    {"gapsButton",         ControlKind::Button,  5280, 6720, 735,  255,  "すき間",       kGlyphOrange,       {},     FontRole::None,  13},
    {"glyphPicture",       ControlKind::Picture, 5520, 6360, 255,  255,  "",          {},                 {},     FontRole::None,  12},
    {"glyphBox",           ControlKind::TextBox, 4800, 6480, 495,  495,  "字",         {},                 {},     FontRole::Large, 11},
    {"stampButton",        ControlKind::Button,  4320, 6480, 495,  495,  "描字",        kGlyphOrange,       {},     FontRole::None,  10},
    {"advancedButton",     ControlKind::Button,  1080, 6480, 495,  495,  "上級",        kLevelYellow,       {},     FontRole::None,  9},
    {"intermediateButton", ControlKind::Button,  600,  6480, 495,  495,  "中級",        kLevelYellow,       {},     FontRole::None,  8},
    {"printButton",        ControlKind::Button,  3480, 6480, 735,  495,  "印刷",        Rgb{192, 255, 192}, {},     FontRole::None,  5},
    {"sizeBox",            ControlKind::TextBox, 1560, 6480, 495,  495,  "60",        {},                 {},     FontRole::Large, 4},
    {"extendButton",       ControlKind::Button,  2040, 6480, 615,  495,  "漸進",        kLevelYellow,       {},     FontRole::None,  3},
    {"eraseButton",        ControlKind::Button,  2760, 6480, 615,  495,  "消去",        Rgb{192, 192, 255}, {},     FontRole::None,  2},
    {"beginnerButton",     ControlKind::Button,  120,  6480, 495,  495,  "初級",        kLevelYellow,       {},     FontRole::None,  1},
    {"mazePicture",        ControlKind::Picture, 0,    0,    6000, 6240, "",          kBlack,             kWhite, FontRole::None,  6},
    {"exitArrow",          ControlKind::Label,   6000, 5880, 255,  255,  "→",         kWhite,             {},     FontRole::Arrow, 0},
}};
// clang-format on

// A control of the design by its object name, looked up while compiling: a name that is not in
// the table does not build.
consteval const ControlDesign& designOf(std::string_view name) {
  for (const ControlDesign& d : kMainWindowDesign) {
    if (d.name == name) return d;
  }
  throw "the main window's design has no control of this name";
}

// The maze picture's user scale: 300/301 twip per unit, so its 6000 twips span 6020 units.
inline constexpr double kMazeUnitsPerTwip = 301.0 / 300.0;

}  // namespace velkaro

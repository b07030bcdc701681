// Words and pictures stamped into the maze at its own resolution: from a text or a picture file
// to the cells to block, or to the reason for refusing.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "engine/cell_mask.h"
#include "engine/cell_stencil.h"
#include "engine/maze.h"
#include "engine/stencil_stamp.h"
#include "platform/qt/stencil_images.h"
#include "platform/result.h"

namespace velkaro {

// The font words are drawn in: the window's "ＭＳ Ｐゴシック", with IPAPGothic standing in.
QFont wordStencilFont();

// How heavy a word's letters are drawn.
enum class WordWeight { Normal, Bold, Black };
QFont::Weight fontWeightOf(WordWeight weight);
// "normal", "bold", "black": the names the command line takes.
QString wordWeightName(WordWeight weight);
std::optional<WordWeight> wordWeightNamed(const QString& name);

// How much of a cell, in percent, must be dark for a stamp to block it: half, unless chosen.
inline constexpr int kDefaultDarkPercent = 50;
inline constexpr int kLeastDarkPercent = 1;
inline constexpr int kMostDarkPercent = 99;
// The share of a cell that stencilCells takes for a percentage.
inline double coveredShareOf(int darkPercent) { return darkPercent / 100.0; }

// What the user chooses about a word beside its text.
struct WordStyle {
  WordWeight weight = WordWeight::Bold;
  int darkPercent = kDefaultDarkPercent;
};

// What a word's letters are, for how tall they must stand to be read.
enum class LetterKind { Other, Latin, MarkedLatin, Digit, Kana, Kanji };
// A word is refused when its letters would stand fewer cells tall than its kind needs: smaller
// ones no longer read as themselves among the maze's corridors (kanji lose their strokes, accents
// their place, a 6 reads as a 5). These are the least heights at which stamped words read back
// by OCR, with a margin; other characters (symbols, other scripts) keep the old 7.
inline constexpr int kLeastLetterCells = 7;
int leastLetterCellsOf(LetterKind kind);
// The kind of one character: a kanji, a kana (the long-vowel mark included), a decimal digit, a
// Latin letter with a diacritic (or a combining mark), a plain Latin letter, or other.
LetterKind letterKindOf(char32_t c);
// The least height in cells of `text`'s letters: the strictest of its characters' kinds.
int leastLetterCells(const QString& text);
// A word is refused when it would block more than this percentage of the maze's cells.
inline constexpr int kMostWordPercent = 60;

// The cells that `text` (up to three lines, line breaks between them) blocks in `maze`'s grid,
// in letters of the style's weight sized to fill the maze, for stampCells; or why nothing is
// stamped, in one line: a character that no installed font draws, letters shorter than
// leastLetterCells(text) (with the size that would fit), nothing to block or no way left, or more
// than kMostWordPercent of the cells blocked.
Result<CellMask> wordStencil(const QString& text, const WordStyle& style, const MazeState& maze);

// A text typed on a command line, where the two characters "\n" stand for a line break, as
// wordStencil takes it.
QString lineBreaksFromCommandLine(const QString& typed);

// The cells that the picture in `path` (PNG, JPEG or SVG) blocks in `maze`'s grid: pixels
// darker than `threshold` (1..255) count as dark, and a cell is blocked where `darkPercent` of
// it is dark. A picture that would cover any of `word` (a word stamped with it, which it would
// hide) is refused.
Result<CellMask> pictureStencil(const QString& path, int threshold, const MazeState& maze,
                                int darkPercent = kDefaultDarkPercent,
                                const CellMask& word = CellMask());

// The plan for a picture already made grey, or its error passed on.
Result<CellMask> cellStencil(const Result<GreyImage>& picture, int threshold, const MazeState& maze,
                             int darkPercent = kDefaultDarkPercent);

// Refuses a word that would block more than kMostWordPercent of an n x n maze's cells.
Result<> checkWordShare(const CellMask& word, int n);
// Refuses a word and a picture stamped together that share any cell (the word's as stamped, the
// picture's as stencilCells gives them, before they are planned around the word): the picture
// would hide the word.
Result<> checkApart(const CellMask& word, const CellMask& picture);

// What the user reads when a plan is refused; empty for none.
QString refusalText(StencilRefusal refusal);

}  // namespace velkaro

// From texts and picture files to the cells a stencil blocks, and the checks that keep a stamped
// word readable.
#include "batch/cell_stencils.h"

#include <QFontMetrics>
#include <QStringList>
#include <array>

#include "batch/batch_texts.h"
#include "engine/maze_geometry.h"
#include "sheet/design_fonts.h"

namespace velkaro {
namespace {

struct WeightName {
  WordWeight weight;
  const char* name;
  QFont::Weight font;
};
constexpr std::array<WeightName, 3> kWeights{{
    {WordWeight::Normal, "normal", QFont::Normal},
    {WordWeight::Bold, "bold", QFont::Bold},
    {WordWeight::Black, "black", QFont::Black},
}};

// Marks that take no room of their own: variation selectors, joiners and other format characters.
bool takesNoRoom(char32_t c) {
  return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format ||
         QChar::category(c) == QChar::Other_Control || (c >= 0xFE00 && c <= 0xFE0F) ||
         (c >= 0xE0100 && c <= 0xE01EF);
}

// A character of `text` that neither `font` nor any font standing in for it draws: a box in its
// place would be stamped as if it were a letter.
Result<> checkDrawn(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  for (const char32_t c : text.toUcs4()) {
    if (takesNoRoom(c) || metrics.inFontUcs4(c)) continue;
    return failure(Batch::tr("「%1」(U+%2) を描けるフォントがありません。この文字を除くか、"
                             "ほかの文字にしてください。")
                       .arg(QString::fromUcs4(&c, 1), QString::number(static_cast<uint>(c), 16)
                                                          .toUpper()
                                                          .rightJustified(4, QLatin1Char('0'))));
  }
  return {};
}

// `text` with every line cut to its first `letters` characters.
QString firstLetters(const QString& text, int letters) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines) {
    const QList<uint> characters = line.toUcs4().mid(0, letters);
    line = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             characters.size());
  }
  return lines.join(QLatin1Char('\n'));
}

bool readable(const TextStencil& word, int n, int least) { return word.letterCells(n) >= least; }

// Refuses letters that would stand fewer cells tall in an n x n maze than the word's kind needs,
// with what would fit: how many letters a line may have at this size, and the least size for the
// word. The first letters of a line are held to the whole word's height.
Result<> checkLetterHeight(const QString& text, const TextStencil& word, const QFont& font,
                           QFont::Weight weight, int n) {
  const int least = leastLetterCells(text);
  if (readable(word, n, least)) return {};
  int longest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    longest = std::max(longest, static_cast<int>(line.toUcs4().size()));
  }
  // The most letters a line may have: fewer letters never stand shorter, so a binary search
  // finds it in a few layouts, even for a word of thousands of letters.
  int letters = 0;
  int lo = 1;
  int hi = longest - 1;
  while (lo <= hi) {
    const int k = lo + (hi - lo) / 2;
    const Result<TextStencil> shorter = TextStencil::layOut(firstLetters(text, k), font, weight);
    if (shorter && readable(*shorter, n, least)) {
      letters = k;
      lo = k + 1;
    } else {
      hi = k - 1;
    }
  }
  int size = 0;
  for (int m = n + 1; m <= kMaxSize && size == 0; ++m) size = readable(word, m, least) ? m : 0;
  const QString tall = QString::number(word.letterCells(n), 'f', 1);
  const QString why = Batch::tr("文字の高さが %1 マスしかありません (%2 マス以上がいります)。")
                          .arg(tall)
                          .arg(least);
  const QString fits =
      letters > 0 ? Batch::tr("大きさ %1 では 1 行 %n 文字まで入ります。", nullptr, letters).arg(n)
                  : Batch::tr("大きさ %1 では 1 文字も入りません。").arg(n);
  const QString advice =
      size > 0 ? Batch::tr("大きさを %1 以上にするか、文字を減らしてください。").arg(size)
               : Batch::tr("文字を減らしてください。");
  return failure(why + fits + advice);
}

// What would bring a word that blocks too many cells under kMostWordPercent, and only what
// would: the lightest weight at the chosen dark percent, or the least dark percent that does at
// the chosen weight. A word that no weight and no dark percent thins enough, one solid mark such
// as "." stretched over the whole maze, is told to choose other letters.
QString shareAdvice(const QString& text, const QFont& font, const WordStyle& style,
                    const MazeState& maze) {
  const auto fits = [&](QFont::Weight weight, int darkPercent) {
    const Result<TextStencil> word = TextStencil::layOut(text, font, weight);
    if (!word) return false;
    const Result<CellMask> cells =
        cellStencil(word->image(maze.n), kDefaultStencilThreshold, maze, darkPercent);
    return cells && checkWordShare(*cells, maze.n).ok();
  };
  const QFont::Weight weight = fontWeightOf(style.weight);
  const bool lighter = weight > QFont::Normal && fits(QFont::Normal, style.darkPercent);
  // Fewer cells are blocked the more of a cell must be dark, so the least that fits is found by
  // halving.
  int least = 0;
  if (style.darkPercent < kMostDarkPercent && fits(weight, kMostDarkPercent)) {
    int lo = style.darkPercent + 1;
    int hi = kMostDarkPercent;
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (fits(weight, mid)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    least = lo;
  }
  if (lighter && least > 0) {
    return Batch::tr("細い太さにするか、ふさぐ暗さ (--threshold) を %1 % 以上にしてください。")
        .arg(least);
  }
  if (lighter) return Batch::tr("細い太さにしてください。");
  if (least > 0)
    return Batch::tr("ふさぐ暗さ (--threshold) を %1 % 以上にしてください。").arg(least);
  return Batch::tr("太さやふさぐ暗さを変えても減らないので、ほかの文字にしてください。");
}

}  // namespace

int leastLetterCellsOf(LetterKind kind) {
  switch (kind) {
    case LetterKind::Kanji:
      return 20;
    case LetterKind::Kana:
      return 18;
    case LetterKind::Digit:
      return 28;
    case LetterKind::MarkedLatin:
      return 13;
    case LetterKind::Latin:
      return 11;
    case LetterKind::Other:
      return kLeastLetterCells;
  }
  return kLeastLetterCells;
}

LetterKind letterKindOf(char32_t c) {
  const QChar::Script script = QChar::script(c);
  if (script == QChar::Script_Han) return LetterKind::Kanji;
  if (script == QChar::Script_Hiragana || script == QChar::Script_Katakana || c == 0x30FC ||
      c == 0xFF70) {
    return LetterKind::Kana;
  }
  if (QChar::category(c) == QChar::Number_DecimalDigit) return LetterKind::Digit;
  if (QChar::isMark(c)) return LetterKind::MarkedLatin;
  if (script == QChar::Script_Latin) {
    // A letter that comes apart into a base and its marks carries a diacritic (É, ë; not ø).
    return QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D).size() > 1
               ? LetterKind::MarkedLatin
               : LetterKind::Latin;
  }
  return LetterKind::Other;
}

int leastLetterCells(const QString& text) {
  int least = kLeastLetterCells;
  for (const char32_t c : text.toUcs4()) {
    if (takesNoRoom(c)) continue;
    least = std::max(least, leastLetterCellsOf(letterKindOf(c)));
  }
  return least;
}

QFont wordStencilFont() {
  QFont font = designFont(FontRole::Large);
  font.setWeight(QFont::Normal);  // bold is drawn as a thicker outline
  return font;
}

QFont::Weight fontWeightOf(WordWeight weight) {
  for (const WeightName& w : kWeights) {
    if (w.weight == weight) return w.font;
  }
  return QFont::Normal;
}

QString wordWeightName(WordWeight weight) {
  for (const WeightName& w : kWeights) {
    if (w.weight == weight) return QLatin1String(w.name);
  }
  return {};
}

std::optional<WordWeight> wordWeightNamed(const QString& name) {
  for (const WeightName& w : kWeights) {
    if (name.trimmed().compare(QLatin1String(w.name), Qt::CaseInsensitive) == 0) return w.weight;
  }
  return std::nullopt;
}

QString refusalText(StencilRefusal refusal) {
  switch (refusal) {
    case StencilRefusal::None:
      return {};
    case StencilRefusal::NothingToStamp:
      return Batch::tr("ふさぐマスがありません。");
    case StencilRefusal::NoWay:
      return Batch::tr("入口から出口への道がなくなります。");
  }
  return {};
}

Result<CellMask> cellStencil(const Result<GreyImage>& picture, int threshold, const MazeState& maze,
                             int darkPercent) {
  if (!picture) return failure(picture.error());
  StencilPlan plan =
      planStencil(stencilCells(*picture, maze.n, threshold, coveredShareOf(darkPercent)), maze);
  if (plan.refused()) return failure(refusalText(plan.refusal));
  return std::move(plan.cells);
}

Result<> checkWordShare(const CellMask& word, int n) {
  const qint64 cells = static_cast<qint64>(n) * n;
  const qint64 most = cells * kMostWordPercent / 100;
  if (word.count() <= most) return {};
  return failure(Batch::tr("この文字は %1 マスのうち %2 マス (%3 %) をふさぎます。ふさげるのは "
                           "%4 % (%5 マス) までです。")
                     .arg(cells)
                     .arg(word.count())
                     .arg(100.0 * word.count() / static_cast<double>(cells), 0, 'f', 1)
                     .arg(kMostWordPercent)
                     .arg(most));
}

Result<> checkApart(const CellMask& word, const CellMask& picture) {
  int shared = 0;
  for (int x = 1; x <= picture.size(); ++x) {
    for (int y = 1; y <= picture.size(); ++y) {
      shared += picture.contains(x, y) && word.contains(x, y) ? 1 : 0;
    }
  }
  if (shared == 0) return {};
  return failure(Batch::tr("文字と一緒に入れる絵が %1 マスで重なり、文字が隠れます。重ならない"
                           "ようにするか、どちらか 1 つにしてください。")
                     .arg(shared));
}

Result<CellMask> wordStencil(const QString& text, const WordStyle& style, const MazeState& maze) {
  const QFont font = wordStencilFont();
  if (Result<> drawn = checkDrawn(text, font); !drawn) return failure(drawn.error());
  const QFont::Weight weight = fontWeightOf(style.weight);
  const Result<TextStencil> word = TextStencil::layOut(text, font, weight);
  if (!word) return failure(word.error());
  if (Result<> tall = checkLetterHeight(text, *word, font, weight, maze.n); !tall) {
    return failure(tall.error());
  }
  Result<CellMask> cells =
      cellStencil(word->image(maze.n), kDefaultStencilThreshold, maze, style.darkPercent);
  if (!cells) return cells;
  if (Result<> share = checkWordShare(*cells, maze.n); !share) {
    return failure(share.error() + shareAdvice(text, font, style, maze));
  }
  return cells;
}

QString lineBreaksFromCommandLine(const QString& typed) {
  return QString(typed).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

Result<CellMask> pictureStencil(const QString& path, int threshold, const MazeState& maze,
                                int darkPercent, const CellMask& word) {
  const Result<GreyImage> picture = pictureStencilImage(path, maze.n);
  if (picture && !word.empty()) {
    const CellMask covered = stencilCells(*picture, maze.n, threshold, coveredShareOf(darkPercent));
    if (Result<> apart = checkApart(word, covered); !apart) return failure(apart.error());
  }
  return cellStencil(picture, threshold, maze, darkPercent);
}

}  // namespace velkaro

// The cover's geometry in inches, as presses give it, and its design in millimetres on its paper:
// from left to right the back, the spine and the front, each a trim's height, with the bleed round
// them all.
#include "sheet/book_cover.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace velkaro {

// The context of the cover's texts in the translations.
class CoverTexts {
  Q_DECLARE_TR_FUNCTIONS(velkaro::CoverTexts)
};

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// Inches.
constexpr double kBleed = 0.125;         // past the trim on every outer edge, cut away
constexpr double kWhitePage = 0.002252;  // a page's thickness, white paper
constexpr double kCreamPage = 0.0025;    // and cream
constexpr double kSafe = 0.25;           // nothing nearer the trim or the spine's folds
constexpr double kFrontMargin = 0.5;     // where the front's texts and maze keep to
constexpr double kSpineClear = 0.0625;   // either side of the spine's title
constexpr double kBarcodeWidth = 2;
constexpr double kBarcodeHeight = 1.2;
// Only a book of more pages than this carries its title on the spine.
constexpr int kPlainSpinePages = 100;

// Letter sizes (em) in millimetres.
constexpr double kPoint = kMmPerInch / kPointsPerInch;
constexpr double kTitleLargest = 16;
constexpr double kTwoLineTitleLargest = 12;
constexpr double kTitleSmallest = 12 * kPoint;
constexpr double kSubtitleLargest = 8;
constexpr double kSubtitleSmallest = 9 * kPoint;
constexpr double kSpineLargest = 8;
constexpr double kSpineSmallest = 7 * kPoint;  // smaller is not read on a shelf, nor printed
constexpr double kRow = 1.3;                   // a line's row, in ems
constexpr double kTextGap = 6;                 // between the texts and the maze
// Of the width a text may take, what its measured run may: glyphs hinted at the printer's size
// run a little wider or narrower than measured.
constexpr double kWidthShare = 0.98;

double mm(double inches) { return inches * kMmPerInch; }

struct CoverGeometry {
  double trimWidth;   // mm
  double trimHeight;  // mm
  double spine;       // mm
  QSizeF paper() const {
    return {2 * trimWidth + spine + 2 * mm(kBleed), trimHeight + 2 * mm(kBleed)};
  }
  QRectF back() const { return {mm(kBleed), mm(kBleed), trimWidth, trimHeight}; }
  QRectF spineRect() const { return {mm(kBleed) + trimWidth, mm(kBleed), spine, trimHeight}; }
  QRectF front() const {
    return {mm(kBleed) + trimWidth + spine, mm(kBleed), trimWidth, trimHeight};
  }
};

CoverGeometry geometryOf(const BookCover& cover) {
  return {cover.trimMm.width(), cover.trimMm.height(), mm(spineInches(cover.pages, cover.stock))};
}

PageText coverLine(const QRectF& box, const QString& text, double height, bool bold) {
  PageText t;
  t.box = box;
  t.text = text;
  t.height = height;
  t.font = pageFont(bold);
  t.align = Qt::AlignHCenter | Qt::AlignVCenter;
  return t;
}

// The title's lines and their size on the front, `width` wide: one line as large as fits, or
// two if they can be larger; none where even two lines of the smallest size run too long.
std::optional<std::pair<std::vector<QString>, double>> fitCoverTitle(const QString& title,
                                                                     double width) {
  const QFont font = pageFont(true);
  const double run = textWidth(title, font, 1);
  std::pair<std::vector<QString>, double> best{{title}, std::min(kTitleLargest, width / run)};
  // Two halves of a title that runs more than twice the width never fit.
  if (best.second < kTwoLineTitleLargest && run * kTitleSmallest <= 2.1 * width) {
    if (const auto halves = splitTitle(title, font)) {
      const double wider =
          std::max(textWidth(halves->first, font, 1), textWidth(halves->second, font, 1));
      const double height = std::min(kTwoLineTitleLargest, width / wider);
      if (height > best.second) best = {{halves->first, halves->second}, height};
    }
  }
  if (best.second < kTitleSmallest) return std::nullopt;
  return best;
}

// The title along the spine, read from top to bottom, as large as fits between its clear edges
// and its ends; none where it would be too small to read.
std::optional<PageText> spineTitle(const QString& title, const QRectF& spine) {
  const double across = spine.width() - 2 * mm(kSpineClear);
  const double along = spine.height() - 2 * mm(kFrontMargin);
  if (title.isEmpty() || across <= 0 || along <= 0) return std::nullopt;
  PageText t = coverLine(QRectF(), title, 1, true);
  const double run = textWidth(title, t.font, 1);
  const double depth = textExtent(t).height();  // from ascent to descent, an em of 1
  t.height = std::min({kSpineLargest, across / depth, along * kWidthShare / run});
  if (t.height < kSpineSmallest) return std::nullopt;
  t.box = QRectF(spine.left() + mm(kSpineClear), spine.top() + mm(kFrontMargin), across, along);
  t.quarterTurns = 1;
  return t;
}

}  // namespace

double spineInches(int pages, PaperStock stock) {
  return std::max(0, pages) * (stock == PaperStock::Cream ? kCreamPage : kWhitePage);
}

QPageSize coverPaper(const BookCover& cover) {
  const QSizeF paper = geometryOf(cover).paper() * (kPointsPerInch / kMmPerInch);
  return QPageSize(paper, QPageSize::Point, QStringLiteral("Cover"), QPageSize::ExactMatch);
}

QRectF coverBarcodeArea(const BookCover& cover) {
  const QRectF back = geometryOf(cover).back();
  const QSizeF size(mm(kBarcodeWidth), mm(kBarcodeHeight));
  return {back.right() - mm(kSafe) - size.width(), back.bottom() - mm(kSafe) - size.height(),
          size.width(), size.height()};
}

Result<PageDesign> designCover(const BookCover& cover) {
  const CoverGeometry geometry = geometryOf(cover);
  PageDesign design{geometry.paper(), cover.title, {}};
  std::vector<PageItem> texts;
  const QRectF front = geometry.front().adjusted(mm(kFrontMargin), mm(kFrontMargin),
                                                 -mm(kFrontMargin), -mm(kFrontMargin));
  const double width = front.width() * kWidthShare;
  double top = front.top();
  if (!cover.title.isEmpty()) {
    const auto fitted = fitCoverTitle(cover.title, width);
    if (!fitted) {
      return failure(CoverTexts::tr("題名が長すぎます。表紙では %1 ポイントまで小さくして 2 "
                                    "行に折り返しても、表紙の余白の内側に収まりません。")
                         .arg(12));
    }
    const auto& [lines, height] = *fitted;
    for (const QString& line : lines) {
      texts.emplace_back(
          coverLine(QRectF(front.left(), top, front.width(), kRow * height), line, height, true));
      top += kRow * height;
    }
  }
  if (!cover.subtitle.isEmpty()) {
    const QFont font = pageFont(false);
    const double height = std::min(kSubtitleLargest, width / textWidth(cover.subtitle, font, 1));
    if (height < kSubtitleSmallest) {
      return failure(CoverTexts::tr("副題が長すぎます。表紙では %1 ポイントまで小さくしても、"
                                    "表紙の余白の内側に 1 行で収まりません。")
                         .arg(9));
    }
    texts.emplace_back(coverLine(QRectF(front.left(), top, front.width(), kRow * height),
                                 cover.subtitle, height, false));
    top += kRow * height;
  }
  if (top > front.top()) top += kTextGap;
  addMazeIn(design.items, texts, QRectF(front.left(), top, front.width(), front.bottom() - top), 0,
            cover.mazeSize);
  if (cover.pages > kPlainSpinePages) {
    if (auto spine = spineTitle(cover.title, geometry.spineRect())) texts.emplace_back(*spine);
  }
  design.items.insert(design.items.end(), texts.begin(), texts.end());
  return design;
}

}  // namespace velkaro

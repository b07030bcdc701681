// From texts and picture files to the cells a stencil blocks.
#include "batch/cell_stencils.h"

#include "batch/batch_texts.h"
#include "sheet/design_fonts.h"

namespace velkaro {

QFont wordStencilFont() {
  QFont font = designFont(FontRole::Large);
  font.setWeight(QFont::Normal);  // bold is drawn as a thicker outline
  return font;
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

Result<CellMask> cellStencil(const Result<GreyImage>& picture, int threshold,
                             const MazeState& maze) {
  if (!picture) return failure(picture.error());
  StencilPlan plan = planStencil(stencilCells(*picture, maze.n, threshold), maze);
  if (plan.refused()) return failure(refusalText(plan.refusal));
  return std::move(plan.cells);
}

Result<CellMask> wordStencil(const QString& text, bool bold, const MazeState& maze) {
  return cellStencil(textStencilImage(text, wordStencilFont(), bold, maze.n),
                     kDefaultStencilThreshold, maze);
}

QString lineBreaksFromCommandLine(const QString& typed) {
  return QString(typed).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

Result<CellMask> pictureStencil(const QString& path, int threshold, const MazeState& maze) {
  return cellStencil(pictureStencilImage(path, maze.n), threshold, maze);
}

}  // namespace velkaro

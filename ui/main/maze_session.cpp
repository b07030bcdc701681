// One maze on the screen and its way, solved once per change.
#include "ui/main/maze_session.h"

#include <QEvent>
#include <QImage>

#include "batch/glyph_stencil.h"
#include "engine/stencil_stamp.h"
#include "platform/qt/picture_widget.h"
#include "sheet/sheet_answer.h"

namespace velkaro {

MazeSession::MazeSession(RetainedPicture& picture, Random& random, QObject* parent)
    : QObject(parent), picture_(picture), maze_(std::make_unique<Maze>(picture.surface(), random)) {
  picture_.installEventFilter(this);
}

MazeSession::~MazeSession() {
  // The picture may be taken down after the session, and a widget still sends events while it is.
  picture_.removeEventFilter(this);
}

const DrawingList& MazeSession::drawing() const { return picture_.drawing(); }

void MazeSession::reset(std::int32_t n) {
  maze_->reset(n);
  const MazeState& s = maze_->state();
  picture_.setCellGeometry({s.n, s.unit, s.margin});
  changed();
}

void MazeSession::runLevel(Level level) {
  maze_->runLevel(level);
  lastLevel_ = level;
  changed();
}

void MazeSession::extend() {
  maze_->extend();
  changed();
}

void MazeSession::fillGaps() {
  maze_->fillGaps();
  changed();
}

void MazeSession::stampGlyph(const QImage& glyph) {
  velkaro::stampGlyph(glyph, *maze_);
  changed();
}

void MazeSession::stampCells(const CellMask& cells) {
  velkaro::stampCells(*maze_, cells);
  changed();
}

void MazeSession::changed() {
  // Until a level run has painted the entrance and the exit, the picture is no maze to find a way
  // through yet: a black square fresh from the reset is not solved, and not said to lack a way.
  if (maze_->state().levelRuns > 0) {
    way_ = solveMaze(picture_.drawing(), size());
    ++solves_;
  } else {
    way_ = MazeWay{};
  }
  knownOps_ = picture_.drawing().ops().size();
  knownGeneration_ = picture_.drawing().generation();
  emit mazeChanged();
  emit wayChanged();
}

bool MazeSession::drawnPastSession() const {
  return picture_.drawing().ops().size() != knownOps_ ||
         picture_.drawing().generation() != knownGeneration_;
}

void MazeSession::catchUp() {
  if (drawnPastSession()) changed();
}

bool MazeSession::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &picture_) catchUp();
  return QObject::eventFilter(watched, event);
}

}  // namespace velkaro

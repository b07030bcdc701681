// What has been drawn on a picture, kept as boxes and texts in the picture's own units.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/surface.h"

namespace velkaro {

struct DrawOp {
  enum class Kind { Box, Text };
  Kind kind = Kind::Box;
  // A box's two corners as given (either order); a text's top-left in x1, y1.
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
  Rgb colour;
  std::string text;
  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// A bounded list: a box that covers the whole picture hides everything before it, so those
// entries are dropped; an entry equal to the one before it changes nothing and is not stored.
class DrawingList {
 public:
  DrawingList(float width, float height) : width_(width), height_(height) {}

  void add(DrawOp op);
  const std::vector<DrawOp>& ops() const { return ops_; }
  // Counts entries dropped as hidden, so a painter that replays incrementally knows to restart.
  std::size_t generation() const { return generation_; }
  float width() const { return width_; }
  float height() const { return height_; }

 private:
  bool coversAll(const DrawOp& op) const;

  float width_;
  float height_;
  std::vector<DrawOp> ops_;
  std::size_t generation_ = 0;
};

// A surface that only records, for the engine without a window.
class RecordingSurface final : public Surface {
 public:
  RecordingSurface(float width, float height) : list_(width, height) {}
  void fillBox(float x1, float y1, float x2, float y2, Rgb colour) override;
  void drawText(float x, float y, const std::string& utf8) override;
  float width() const override { return list_.width(); }
  float height() const override { return list_.height(); }
  const DrawingList& list() const { return list_; }

 private:
  DrawingList list_;
};

}  // namespace velkaro

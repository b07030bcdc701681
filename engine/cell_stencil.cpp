// Fitting a grey picture into the maze and blocking cells by coverage, with thin strokes kept and
// counters kept open.
#include "engine/cell_stencil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace velkaro {
namespace {

// Guards cell edges and empty cells against the rounding of the fit's products.
constexpr double kEdgeSlack = 1e-9;

std::size_t at(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// The dark pixels of a picture and their summed-area table, so that the dark area of any
// rectangle, whole pixels or not, costs four look-ups.
class DarkPixels {
 public:
  DarkPixels(const GreyImage& image, int threshold)
      : width_(image.width),
        height_(image.height),
        dark_(image.bytes.size()),
        sums_(static_cast<std::size_t>(width_ + 1) * static_cast<std::size_t>(height_ + 1), 0) {
    for (int y = 0; y < height_; ++y) {
      std::int32_t row = 0;
      for (int x = 0; x < width_; ++x) {
        const bool isDark = image.at(x, y) < threshold;
        dark_[at(x, y, width_)] = isDark ? 1 : 0;
        row += isDark ? 1 : 0;
        sums_[at(x + 1, y + 1, width_ + 1)] = sums_[at(x + 1, y, width_ + 1)] + row;
      }
    }
  }

  int width() const { return width_; }
  int height() const { return height_; }
  bool dark(int x, int y) const { return dark_[at(x, y, width_)] != 0; }

  // Dark pixels in columns [x0, x1) and rows [y0, y1); whatever lies outside the picture is light.
  std::int32_t count(int x0, int y0, int x1, int y1) const {
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    if (x1 <= x0 || y1 <= y0) return 0;
    return sum(x1, y1) - sum(x0, y1) - sum(x1, y0) + sum(x0, y0);
  }

  // Dark area of [u0, u1) x [v0, v1) in square pixels, for bounds anywhere.
  double area(double u0, double v0, double u1, double v1) const {
    return integral(u1, v1) - integral(u0, v1) - integral(u1, v0) + integral(u0, v0);
  }

 private:
  std::int32_t sum(int x, int y) const { return sums_[at(x, y, width_ + 1)]; }

  // The dark area of [0, u) x [0, v): for pixels of constant value it is the bilinear blend of
  // the table's four corners around (u, v).
  double integral(double u, double v) const {
    u = std::clamp(u, 0.0, static_cast<double>(width_));
    v = std::clamp(v, 0.0, static_cast<double>(height_));
    const int x = std::min(static_cast<int>(u), width_ - 1);
    const int y = std::min(static_cast<int>(v), height_ - 1);
    const double fx = u - x;
    const double fy = v - y;
    const double s00 = sum(x, y);
    const double s10 = sum(x + 1, y);
    const double s01 = sum(x, y + 1);
    const double s11 = sum(x + 1, y + 1);
    return s00 + fx * (s10 - s00) + fy * (s01 - s00) + fx * fy * (s11 - s10 - s01 + s00);
  }

  int width_;
  int height_;
  std::vector<std::uint8_t> dark_;
  std::vector<std::int32_t> sums_;
};

// The blocking of one picture in one maze, rule by rule.
class Stencil {
 public:
  Stencil(const GreyImage& image, int n, int threshold)
      : pixels_(image, threshold),
        n_(n),
        fit_(fitPicture(image.width, image.height, n)),
        coverage_(static_cast<std::size_t>(n * n), 0.0),
        cells_(n) {}

  CellMask run() {
    if (fit_.scale <= 0) return cells_;
    blockByCoverage();
    thickenAlongRows();
    thickenAlongColumns();
    keepSmallMarks();
    keepOpenings();
    freeCorners();
    return std::move(cells_);
  }

 private:
  double& coverage(int x, int y) { return coverage_[at(x - 1, y - 1, n_)]; }

  // Cell coordinate -> picture coordinate, and the cell that holds a cell coordinate.
  double toPixelsAcross(double c) const { return (c - fit_.left) / fit_.scale; }
  double toPixelsDown(double c) const { return (c - fit_.top) / fit_.scale; }
  int cellAt(double c) const { return std::clamp(static_cast<int>(std::floor(c)) + 1, 1, n_); }

  void blockByCoverage() {
    const double cellArea = 1.0 / (fit_.scale * fit_.scale);
    for (int x = 2; x < n_; ++x) {
      const double u0 = toPixelsAcross(x - 1);
      const double u1 = toPixelsAcross(x);
      for (int y = 2; y < n_; ++y) {
        const double c = pixels_.area(u0, toPixelsDown(y - 1), u1, toPixelsDown(y)) / cellArea;
        coverage(x, y) = c;
        if (c >= 0.5) cells_.set(x, y, true);
      }
    }
  }

  // A dark run from cell coordinate `from` to `to` along one centre line: unless a cell it
  // touches is blocked already, the cell at its middle becomes blocked. `blocked` and `block`
  // read and write the cell at a position along the line.
  template <class Blocked, class Block>
  void keepRun(double from, double to, Blocked blocked, Block block) const {
    const int first = cellAt(from + kEdgeSlack);
    const int last = std::max(first, static_cast<int>(std::ceil(to - kEdgeSlack)));
    for (int c = first; c <= std::min(last, n_); ++c) {
      if (blocked(c)) return;
    }
    block(std::clamp(cellAt((from + to) / 2.0), first, last));
  }

  // Walks the pixels along one centre line, `dark(i)` for i in [0, length), and hands each run
  // of dark pixels on as cell coordinates from `origin`.
  template <class Dark, class Run>
  void eachDarkRun(int length, double origin, Dark dark, Run run) const {
    for (int i = 0; i < length;) {
      if (!dark(i)) {
        ++i;
        continue;
      }
      const int start = i;
      while (i < length && dark(i)) ++i;
      run(origin + start * fit_.scale, origin + i * fit_.scale);
    }
  }

  void thickenAlongRows() {
    for (int y = 2; y < n_; ++y) {
      const double v = toPixelsDown(y - 0.5);
      if (v < 0 || v >= pixels_.height()) continue;
      const int row = static_cast<int>(v);
      eachDarkRun(
          pixels_.width(), fit_.left, [&](int i) { return pixels_.dark(i, row); },
          [&](double from, double to) {
            keepRun(
                from, to, [&](int x) { return cells_.contains(x, y); },
                [&](int x) { cells_.set(x, y, true); });
          });
    }
  }

  void thickenAlongColumns() {
    for (int x = 2; x < n_; ++x) {
      const double u = toPixelsAcross(x - 0.5);
      if (u < 0 || u >= pixels_.width()) continue;
      const int column = static_cast<int>(u);
      eachDarkRun(
          pixels_.height(), fit_.top, [&](int i) { return pixels_.dark(column, i); },
          [&](double from, double to) {
            keepRun(
                from, to, [&](int y) { return cells_.contains(x, y); },
                [&](int y) { cells_.set(x, y, true); });
          });
    }
  }

  // A mark smaller than a cell that no centre line crosses: each group of touching cells with
  // some dark in them but none blocked gets its darkest cell blocked.
  void keepSmallMarks() {
    CellMask seen(n_);
    std::vector<std::pair<int, int>> group;
    for (int x0 = 2; x0 < n_; ++x0) {
      for (int y0 = 2; y0 < n_; ++y0) {
        if (seen.contains(x0, y0) || coverage(x0, y0) <= kEdgeSlack) continue;
        bool blocked = false;
        std::pair<int, int> darkest{x0, y0};
        group.assign(1, {x0, y0});
        seen.set(x0, y0, true);
        for (std::size_t next = 0; next < group.size(); ++next) {
          const auto [x, y] = group[next];
          blocked = blocked || cells_.contains(x, y);
          if (coverage(x, y) > coverage(darkest.first, darkest.second)) darkest = {x, y};
          for (int nx = x - 1; nx <= x + 1; ++nx) {
            for (int ny = y - 1; ny <= y + 1; ++ny) {
              if (nx < 2 || ny < 2 || nx >= n_ || ny >= n_ || seen.contains(nx, ny) ||
                  coverage(nx, ny) <= kEdgeSlack) {
                continue;
              }
              seen.set(nx, ny, true);
              group.emplace_back(nx, ny);
            }
          }
        }
        if (!blocked) cells_.set(darkest.first, darkest.second, true);
      }
    }
  }

  // An opening is a connected stretch of places where a light square one cell wide fits. Each
  // place speaks for the cell under its centre; an opening none of whose cells is free gets back
  // the least covered of them.
  void keepOpenings() {
    const double cellPixels = 1.0 / fit_.scale;
    const int side = std::max(1, static_cast<int>(std::ceil(cellPixels - kEdgeSlack)));
    // Places run from a square just left of / above the picture to one just beyond it, so that
    // the light all round the picture is one opening.
    const int first = -side;
    const int across = pixels_.width() + side + 1;
    const int down = pixels_.height() + side + 1;
    std::vector<std::uint8_t> seen(
        static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
    const auto isLight = [&](int i, int j) {
      return pixels_.count(first + i, first + j, first + i + side, first + j + side) == 0;
    };
    const auto cellOf = [&](int i, int j) {
      const double half = side / 2.0;
      return std::pair{cellAt(fit_.left + (first + i + half) * fit_.scale),
                       cellAt(fit_.top + (first + j + half) * fit_.scale)};
    };
    std::vector<std::pair<int, int>> queue;
    for (int j0 = 0; j0 < down; ++j0) {
      for (int i0 = 0; i0 < across; ++i0) {
        if (seen[at(i0, j0, across)] != 0 || !isLight(i0, j0)) continue;
        bool hasFreeCell = false;
        double leastCovered = std::numeric_limits<double>::infinity();
        std::pair<int, int> bestCell{0, 0};
        queue.assign(1, {i0, j0});
        seen[at(i0, j0, across)] = 1;
        for (std::size_t next = 0; next < queue.size(); ++next) {
          const auto [i, j] = queue[next];
          const auto [cx, cy] = cellOf(i, j);
          if (!cells_.contains(cx, cy)) {
            hasFreeCell = true;
          } else if (coverage(cx, cy) < leastCovered) {
            leastCovered = coverage(cx, cy);
            bestCell = {cx, cy};
          }
          const auto visit = [&](int ni, int nj) {
            if (ni < 0 || nj < 0 || ni >= across || nj >= down) return;
            auto& mark = seen[at(ni, nj, across)];
            if (mark != 0 || !isLight(ni, nj)) return;
            mark = 1;
            queue.emplace_back(ni, nj);
          };
          visit(i - 1, j);
          visit(i + 1, j);
          visit(i, j - 1);
          visit(i, j + 1);
        }
        if (!hasFreeCell && bestCell.first != 0) cells_.set(bestCell.first, bestCell.second, false);
      }
    }
  }

  void freeCorners() {
    for (const int a : {1, 2}) {
      for (const int b : {1, 2}) {
        if (a <= n_ && b <= n_) {
          cells_.set(a, b, false);
          cells_.set(n_ + 1 - a, n_ + 1 - b, false);
        }
      }
    }
  }

  DarkPixels pixels_;
  int n_;
  StencilFit fit_;
  std::vector<double> coverage_;  // of cells 2 .. n - 1, the others stay 0
  CellMask cells_;
};

}  // namespace

StencilFit fitPicture(int width, int height, int n) {
  const int room = n - 2;
  if (width <= 0 || height <= 0 || room < 1) return {};
  const double scale =
      std::min(static_cast<double>(room) / width, static_cast<double>(room) / height);
  return {1.0 + (room - width * scale) / 2.0, 1.0 + (room - height * scale) / 2.0, scale};
}

CellMask stencilCells(const GreyImage& image, int n, int threshold) {
  if (n < 1) return CellMask(0);
  return Stencil(image, n, threshold).run();
}

}  // namespace velkaro

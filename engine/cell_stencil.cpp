// Fitting a grey picture into the maze and blocking cells by coverage, with thin strokes kept and
// counters kept open.
#include "engine/cell_stencil.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace velkaro {
namespace {

// Guards cell edges, half-covered cells and empty cells against the rounding of the fit's
// products.
constexpr double kEdgeSlack = 1e-9;

std::size_t at(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(x);
}

// The picture's pixels, dark or light by the threshold.
class DarkPixels {
 public:
  DarkPixels(const GreyImage& image, int threshold)
      : width_(image.width),
        height_(image.height),
        threshold_(threshold),
        grey_(image.bytes.data()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool dark(int x, int y) const { return grey_[at(x, y, width_)] < threshold_; }
  const std::uint8_t* row(int y) const { return grey_ + at(0, y, width_); }
  int threshold() const { return threshold_; }

 private:
  int width_;
  int height_;
  int threshold_;
  const std::uint8_t* grey_;  // the picture's, which outlives this
};

// The blocking of one picture in one maze, rule by rule.
class Stencil {
 public:
  Stencil(const GreyImage& image, int n, int threshold, double coveredShare)
      : pixels_(image, threshold),
        n_(n),
        coveredShare_(coveredShare),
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

  // Each pixel row adds its dark length under each cell, times the part of the cell's height
  // it spans. A row's running count, read between pixels by linear blending, is exact for
  // pixels of one value each, so cells may cut pixels anywhere.
  void blockByCoverage() {
    const int width = pixels_.width();
    // Each cell column's edges in pixels, clamped to the picture.
    std::vector<double> edge(static_cast<std::size_t>(n_));
    for (int c = 1; c < n_; ++c) {
      edge[at(c, 0, 0)] = std::clamp(toPixelsAcross(c), 0.0, static_cast<double>(width));
    }
    std::vector<std::int32_t> running(static_cast<std::size_t>(width) + 1, 0);
    const auto darkUpTo = [&](double u) {
      const int i = std::min(static_cast<int>(u), width - 1);
      return running[at(i, 0, 0)] + (u - i) * (running[at(i + 1, 0, 0)] - running[at(i, 0, 0)]);
    };
    for (int py = 0; py < pixels_.height(); ++py) {
      const std::uint8_t* grey = pixels_.row(py);
      for (int px = 0; px < width; ++px) {
        running[at(px + 1, 0, 0)] =
            running[at(px, 0, 0)] + (grey[px] < pixels_.threshold() ? 1 : 0);
      }
      if (running[at(width, 0, 0)] == 0) continue;
      const double top = fit_.top + py * fit_.scale;
      const double bottom = top + fit_.scale;
      for (int y = std::max(2, cellAt(top)); y < n_ && y - 1 < bottom; ++y) {
        const double height = std::min<double>(bottom, y) - std::max<double>(top, y - 1);
        if (height <= 0) continue;
        const double weight = height * fit_.scale;  // cell units per pixel across, times height
        for (int x = 2; x < n_; ++x) {
          const double darkLength = darkUpTo(edge[at(x, 0, 0)]) - darkUpTo(edge[at(x - 1, 0, 0)]);
          if (darkLength > 0) coverage(x, y) += darkLength * weight;
        }
      }
    }
    for (int x = 2; x < n_; ++x) {
      for (int y = 2; y < n_; ++y) {
        if (coverage(x, y) >= coveredShare_ - kEdgeSlack) cells_.set(x, y, true);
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
  // the least covered of them. Only places over blocked cells need a look, and a search from one
  // ends at the first place over a free cell.
  void keepOpenings() {
    const double cellPixels = 1.0 / fit_.scale;
    const int side = std::max(1, static_cast<int>(std::ceil(cellPixels - kEdgeSlack)));
    // Places run from a square just left of / above the picture to one just beyond it, so that
    // the light all round the picture is one opening.
    const int first = -side;
    const int across = pixels_.width() + side + 1;
    const int down = pixels_.height() + side + 1;
    // The cell under each place's centre, by column and by row.
    std::vector<int> cellAcross(static_cast<std::size_t>(across));
    std::vector<int> cellDown(static_cast<std::size_t>(down));
    for (int i = 0; i < across; ++i) {
      cellAcross[at(i, 0, 0)] = cellAt(fit_.left + (first + i + side / 2.0) * fit_.scale);
    }
    for (int j = 0; j < down; ++j) {
      cellDown[at(j, 0, 0)] = cellAt(fit_.top + (first + j + side / 2.0) * fit_.scale);
    }
    const auto overFreeCell = [&](int i, int j) {
      return !cells_.contains(cellAcross[at(i, 0, 0)], cellDown[at(j, 0, 0)]);
    };
    enum Place : std::uint8_t { kDark, kUnknown, kQueued, kSettled };
    std::vector<std::uint8_t> places = lightPlaces(first, side, across, down);
    std::transform(places.begin(), places.end(), places.begin(),
                   [](std::uint8_t isLight) { return isLight != 0 ? kUnknown : kDark; });
    std::vector<std::pair<int, int>> queue;
    for (int j0 = 0; j0 < down; ++j0) {
      for (int i0 = 0; i0 < across; ++i0) {
        auto& start = places[at(i0, j0, across)];
        if (start != kUnknown || overFreeCell(i0, j0)) continue;
        bool settled = false;
        double leastCovered = std::numeric_limits<double>::infinity();
        std::pair<int, int> bestCell{0, 0};
        queue.assign(1, {i0, j0});
        start = kQueued;
        for (std::size_t next = 0; next < queue.size() && !settled; ++next) {
          const auto [i, j] = queue[next];
          const int cx = cellAcross[at(i, 0, 0)];
          const int cy = cellDown[at(j, 0, 0)];
          if (coverage(cx, cy) < leastCovered) {
            leastCovered = coverage(cx, cy);
            bestCell = {cx, cy};
          }
          const auto visit = [&](int ni, int nj) {
            if (settled || ni < 0 || nj < 0 || ni >= across || nj >= down) return;
            auto& place = places[at(ni, nj, across)];
            if (place == kSettled) {
              settled = true;
            } else if (place == kUnknown) {
              if (overFreeCell(ni, nj)) {
                place = kSettled;
                settled = true;
              } else {
                place = kQueued;
                queue.emplace_back(ni, nj);
              }
            }
          };
          visit(i - 1, j);
          visit(i + 1, j);
          visit(i, j - 1);
          visit(i, j + 1);
        }
        if (!settled) cells_.set(bestCell.first, bestCell.second, false);
        // Either way the places found belong to an opening that has its free cell now.
        for (const auto& [i, j] : queue) places[at(i, j, across)] = kSettled;
      }
    }
  }

  // Which places hold a light square of `side` pixels: place (i, j) has its top-left pixel at
  // (first + i, first + j), and whatever lies outside the picture is light. Row by row from the
  // bottom, each column keeps the length of its light run downwards; a place is light where
  // `side` columns in a row all have runs of `side` pixels.
  std::vector<std::uint8_t> lightPlaces(int first, int side, int across, int down) const {
    std::vector<std::uint8_t> light(
        static_cast<std::size_t>(across) * static_cast<std::size_t>(down), 0);
    const int columns = across + side - 1;  // pixel columns first .. first + columns - 1
    std::vector<int> run(static_cast<std::size_t>(columns), side);
    for (int j = down - 1; j >= 0; --j) {
      const int py = first + j;
      const bool inside = py >= 0 && py < pixels_.height();
      const std::uint8_t* grey = inside ? pixels_.row(py) : nullptr;
      int shortRuns = 0;  // columns in the window whose run is shorter than `side`
      for (int c = 0; c < columns; ++c) {
        const int px = first + c;
        const bool dark =
            inside && px >= 0 && px < pixels_.width() && grey[px] < pixels_.threshold();
        auto& length = run[at(c, 0, 0)];
        length = dark ? 0 : std::min(length + 1, side);
        shortRuns += length < side ? 1 : 0;
        if (c >= side) shortRuns -= run[at(c - side, 0, 0)] < side ? 1 : 0;
        if (c >= side - 1) light[at(c - side + 1, j, across)] = shortRuns == 0 ? 1 : 0;
      }
    }
    return light;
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
  double coveredShare_;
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

CellMask stencilCells(const GreyImage& image, int n, int threshold, double coveredShare) {
  if (image.bytes.size() != static_cast<std::size_t>(std::max(image.width, 0)) *
                                static_cast<std::size_t>(std::max(image.height, 0))) {
    throw std::invalid_argument("grey image bytes do not match its size");
  }
  if (n < 1) return CellMask(0);
  return Stencil(image, n, threshold, coveredShare).run();
}

}  // namespace velkaro

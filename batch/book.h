// A maze book: its mazes picked and put in the order of rising difficulty, written with its title
// page, its answers at the back and its cover in one staged run.
#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "batch/batch.h"
#include "batch/class_set.h"
#include "platform/result.h"

namespace velkaro {

// The sizes a book's mazes take: one size, or sizes rising from `from` to `to`.
struct SizeRange {
  std::int32_t from = 0;
  std::int32_t to = 0;
};
// "60" or "10-60": a maze size, or a range whose first size is at most its second, both maze
// sizes (1..199); none for anything else. "40-40" is the one size 40.
std::optional<SizeRange> sizeRangeOf(const QString& text);

// The size of each of `count` mazes, rising evenly from `from` (the first) to `to` (the last),
// rounded to whole cells.
std::vector<std::int32_t> risingSizes(std::int32_t from, std::int32_t to, int count);

// The mazes in the order of rising difficulty (the walker's expected steps; two as hard keep
// their order), numbered from 1 in that order.
void orderByDifficulty(std::vector<SheetFigures>& mazes);

// Makes the book a request with the book layout asks for, as makeSheets() does a class set: the
// interior into request.output, the figures table, and, when request.cover names a file, the
// wraparound cover; none of them stays on the disk unless all are complete. `progress` hears of
// each maze measured and each maze and answer put on its page; a set `cancel` stops the run
// between two mazes, leaving nothing. The mazes in book order, or why the book cannot be made, in
// one line.
Result<std::vector<SheetFigures>> makeBook(const BatchRequest& request,
                                           const std::function<void(int done, int total)>& progress,
                                           const std::atomic<bool>* cancel);

}  // namespace velkaro

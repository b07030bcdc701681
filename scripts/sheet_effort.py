#!/usr/bin/python3
"""Reads PNG sheets (the window's sheet layout) back, rebuilds each maze's cells and the open ways
between neighbours from the pixels, and computes the expected steps of a walker that starts in
(1, 1), picks at random among the open neighbours other than the one it came from, turns back only
at dead ends and stops in (n, n). Prints each sheet's steps, then their coefficient of variation and
max / median.

    scripts/sheet_effort.py N sheet-001.png sheet-002.png ...

Needs PIL. The steps come from an exact elimination over (came from, cell) states, so they do not
depend on the program's own figures."""
import statistics
import sys

from PIL import Image

PICTURE = 6020  # the maze picture's units across
SIDE = 6000     # the maze square's


def picture_box(px, w, h):
    """The picture's left and top edge in pixels and its pixels per unit: the black picture's
    extent over the middle rows and columns (the arrows lie only at the corners)."""
    lefts, rights = [], []
    for y in range(h // 5, 2 * h // 5, 7):
        xs = [x for x in range(w) if px[x, y] < 128]
        if len(xs) > w // 4:
            lefts.append(xs[0])
            rights.append(xs[-1])
    left, right = statistics.median(lefts), statistics.median(rights)
    scale = (right - left + 1) / PICTURE
    mid = int(left + (right - left) / 2)
    tops = []
    for x in range(mid - 60, mid + 60, 7):
        for y in range(h):
            if px[x, y] < 128:
                tops.append(y)
                break
    return left, statistics.median(tops), scale


def cell_graph(path, n):
    im = Image.open(path).convert("L")
    px = im.load()
    left, top, scale = picture_box(px, *im.size)
    unit = SIDE // n

    def white_at(ux, uy):
        return px[int(left + ux * scale), int(top + uy * scale)] >= 128

    # The wall strip is open when white right across it, from one cell's inner square to the next:
    # the entrance box also whitens part of a wall strip without joining two cells.
    margin = unit // 4

    # Open where one line across the strip is white throughout; five lines side by side, as the
    # entrance arrow's head may cover the middle ones.
    def white(ux, uy, along_x=True):
        for d in (-0.2 * unit, -0.1 * unit, 0, 0.1 * unit, 0.2 * unit):
            ts = (-0.9 * margin, -0.45 * margin, 0, 0.45 * margin, 0.9 * margin)
            points = [(ux + t, uy + d) for t in ts] if along_x else [(ux + d, uy + t) for t in ts]
            if all(white_at(x, y) for x, y in points):
                return True
        return False

    joins = {k: [] for k in range(n * n)}
    for r in range(n):
        for c in range(n):
            cx, cy = c * unit + unit / 2, r * unit + unit / 2
            if c + 1 < n and white((c + 1) * unit, cy):
                joins[r * n + c].append(r * n + c + 1)
                joins[r * n + c + 1].append(r * n + c)
            if r + 1 < n and white(cx, (r + 1) * unit, False):
                joins[r * n + c].append((r + 1) * n + c)
                joins[(r + 1) * n + c].append(r * n + c)
    return joins


def expected_steps(joins, start, exit_):
    """x[u, v] = expected steps from v having come from u: 0 at the exit, else
    1 + the mean over v's onward choices. Solved by elimination, leaves first."""
    if start == exit_:
        return 0.0
    # Only the cells the entrance reaches play a part.
    reach, todo = {start}, [start]
    while todo:
        for w in joins[todo.pop()]:
            if w not in reach:
                reach.add(w)
                todo.append(w)
    if exit_ not in reach:
        return None
    joins = {u: nbs for u, nbs in joins.items() if u in reach}
    rows = {}
    for u, nbs in joins.items():
        for v in nbs:
            if v == exit_:
                continue
            on = [w for w in joins[v] if w != u] or [u]
            row = {}
            for w in on:
                if w != exit_:
                    row[(v, w)] = row.get((v, w), 0) + 1 / len(on)
            rows[(u, v)] = [row, 1.0]  # x = b + sum c_t x_t
    start_on = joins[start]
    if not start_on:
        return None
    users = {}
    for s, (row, _) in rows.items():
        for t in row:
            users.setdefault(t, set()).add(s)
    # Eliminate each state, fewest users first (a tree's dead ends go first).
    order = sorted(rows, key=lambda s: len(users.get(s, ())))
    done = []
    for s in order:
        row, b = rows[s]
        self_c = row.pop(s, 0.0)
        users.get(s, set()).discard(s)
        if self_c >= 1 - 1e-15:
            return None  # never reaches the exit
        f = 1 / (1 - self_c)
        row = {t: c * f for t, c in row.items()}
        b *= f
        rows[s] = [row, b]
        for t in row:
            users[t].discard(s)
        for u in users.pop(s, set()):
            urow = rows[u]
            c = urow[0].pop(s)
            for t, ct in row.items():
                if t not in urow[0]:
                    users.setdefault(t, set()).add(u)
                urow[0][t] = urow[0].get(t, 0) + c * ct
            urow[1] += c * b
        done.append(s)
    value = {}
    for s in reversed(done):
        row, b = rows[s]
        value[s] = b + sum(c * value[t] for t, c in row.items())
    return 1 + sum(value.get((start, w), 0.0) for w in start_on) / len(start_on)


def main():
    n = int(sys.argv[1])
    steps = []
    for path in sys.argv[2:]:
        s = expected_steps(cell_graph(path, n), 0, n * n - 1)
        print(f"{path},{s:.1f}")
        steps.append(s)
    if len(steps) > 1:
        mean = statistics.fmean(steps)
        median = statistics.median(steps)
        cv = statistics.pstdev(steps) / mean
        print(f"mazes {len(steps)} median {median:.1f} min {min(steps):.1f} max {max(steps):.1f} "
              f"cv {cv:.4f} max/median {max(steps) / median:.4f}")


if __name__ == "__main__":
    main()

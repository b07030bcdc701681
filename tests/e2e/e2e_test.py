#!/usr/bin/env python3
"""The real program on its own Xvfb display, clicked and typed into with xdotool, checked from
screenshots of its window.

usage: e2e_test.py PROGRAM MAIN_WINDOW_DESIGN_JSON

The JSON file is the main window's design table as the build writes it (tests/e2e/write_design.cpp):
the client area and each control's place, in pixels.

One program serves all checks; each check starts by erasing, so it does not depend on what the
one before it drew. Screenshots of a failed check are left as PPM files in the working directory.
"""

import json
import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from x11 import Display, wait_until  # noqa: E402

PROGRAM, LAYOUT = sys.argv[1], sys.argv[2]
MAZE_UNITS_ACROSS = 6020  # the maze picture's user scale over its 6000 twips
STEP_TIMEOUT = 120  # a 199 x 199 advanced run in the sanitizer build takes a few seconds


def read_layout(path):
    """Control name -> (left, top, width, height) in pixels, and the client area's size."""
    with open(path, encoding="utf-8") as f:
        design = json.load(f)
    controls = {name: tuple(place) for name, place in design["controls"].items()}
    return controls, tuple(design["client"])


CONTROLS, CLIENT = read_layout(LAYOUT)
MAZE_PX = CONTROLS["mazePicture"][2]  # the maze picture's width in pixels
ARROW_BOX = CONTROLS["arrowBox"]  # the entrance arrow box lies over the maze's top-left corner


def px(units):
    """The pixel column (or row) of the maze picture that a drawing-unit coordinate falls in."""
    return int(units * MAZE_PX / MAZE_UNITS_ACROSS)


SQUARE_PX = px(6000) + 1  # pixels 0..398 show the 6000-unit maze square
# Pixels inside the exit square on both axes whatever the size: the screen snaps cell edges to one
# pixel lattice per size, which can move the square's inner edge by a pixel or two.
EXIT_PX = range(MAZE_PX - 3, MAZE_PX)


def white(p):
    return min(p) >= 224


def black(p):
    return max(p) <= 31


def under_arrow_box(x, y):
    left, top, width, height = ARROW_BOX
    return left <= x < left + width and top <= y < top + height


def maze_all_black(img):
    return all(black(img.pixel(x, y)) for y in range(MAZE_PX) for x in range(MAZE_PX)
               if not under_arrow_box(x, y))


def exit_square_white(img):
    return all(white(img.pixel(x, y)) for x in EXIT_PX for y in EXIT_PX)


def cell_centres(img, n):
    """(x, y) -> True if the centre pixel of cell (x, y) is white, for an n x n maze."""
    unit = 6000 // n
    return {(cx, cy): white(img.pixel(px((cx - 0.5) * unit), px((cy - 0.5) * unit)))
            for cx in range(1, n + 1) for cy in range(1, n + 1)}


def white_runs(img, y, width):
    runs, inside = 0, False
    for x in range(width):
        w = white(img.pixel(x, y))
        runs += w and not inside
        inside = w
    return runs


def disc_png(path, side=40):
    """A greyscale PNG: a black disc on white, filling most of the square."""
    rows = b"".join(b"\0" + bytes(0 if (x - side / 2 + 0.5) ** 2 + (y - side / 2 + 0.5) ** 2
                                    <= (side * 0.4) ** 2 else 255 for x in range(side))
                   for y in range(side))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 0, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class RealProgram(unittest.TestCase):
    display = program = main = stderr = None

    @classmethod
    def setUpClass(cls):
        try:
            cls.start()
        except BaseException:
            cls.tearDownClass()  # unittest does not, when setUpClass fails
            raise

    @classmethod
    def start(cls):
        for _ in range(3):
            cls.display = Display().__enter__()
            cls.stderr = open("velkaro-e2e.stderr", "w+")
            cls.program = subprocess.Popen([PROGRAM], env=cls.display.env(),
                                           stdout=subprocess.DEVNULL, stderr=cls.stderr)
            first = wait_until(lambda: cls.program.poll() is not None or
                               cls.display.windows("^(オープニング|velkaro)$"), 60,
                               "the program's first window")
            if cls.program.poll() is None:
                break
            cls.stderr.seek(0)
            report = cls.stderr.read()
            cls.tearDownClass()
            # Another X server on the machine may answer on our number; then take another one.
            if "could not connect to display" not in report:
                raise AssertionError("the program ended at start:\n" + report[-3000:])
        else:
            raise AssertionError("the program could not reach any X display")
        cls.first_title = cls.display.xdotool("getwindowname", str(first[0])).strip()
        mains = wait_until(lambda: cls.display.windows("^velkaro$"), 60, "the main window")
        cls.main = mains[0]

    @classmethod
    def tearDownClass(cls):
        if cls.program is not None and cls.program.poll() is None:
            cls.program.kill()
            cls.program.wait()
        if cls.display is not None and cls.display.proc.poll() is None:
            cls.display.__exit__(None, None, None)
        if cls.stderr is not None:
            cls.stderr.close()

    # --- acting as a person ---------------------------------------------------------------------

    def centre(self, control):
        left, top, width, height = CONTROLS[control]
        x, y, _, _ = self.display.geometry(self.main)
        return str(x + left + width // 2), str(y + top + height // 2)

    def click(self, control):
        self.display.xdotool("mousemove", "--sync", *self.centre(control), "click", "1")

    def type_into(self, box, text):
        self.display.xdotool("windowfocus", str(self.main))
        self.click(box)
        self.display.xdotool("key", "ctrl+a")
        self.display.xdotool("type", "--delay", "30", text)

    def picture(self):
        """The maze picture as it is on the screen, once the window has stopped changing."""
        left, top, width, height = CONTROLS["mazePicture"]
        previous = None
        while True:
            img = self.display.capture(self.main).crop(left, top, left + width, top + height)
            if previous is not None and img.rgb == previous.rgb:
                return img
            previous = img
            time.sleep(0.15)

    def settle(self, condition, what):
        """Waits until the maze picture meets `condition` and stops changing; returns it."""
        wait_until(lambda: condition(self.display.capture(self.main).crop(0, 0, MAZE_PX, MAZE_PX)),
                   STEP_TIMEOUT, what, interval=0.1)
        img = self.picture()
        if not condition(img):
            img.save_ppm(what.replace(" ", "_") + ".ppm")
            self.fail(what + ": the picture changed again")
        return img

    def erase_at(self, size):
        """消去, after typing `size` into the size box unless it is None."""
        if size is not None:
            self.type_into("sizeBox", size)
        self.click("eraseButton")
        return self.settle(maze_all_black, "black maze picture after 消去")

    def level(self, button):
        self.click(button)
        return self.settle(exit_square_white, "maze after " + button)

    # --- the checks -----------------------------------------------------------------------------

    def test_1_opening_window_hands_over_to_a_black_maze(self):
        self.assertEqual(self.first_title, "オープニング")
        self.assertEqual(self.display.geometry(self.main)[2:], CLIENT)
        self.assertEqual(self.display.windows("^オープニング$"), [],
                         "the opening window is still there after the hand-over")
        img = self.picture()
        self.assertTrue(maze_all_black(img), "maze picture not black at start")

    def test_2_beginner_carves_corridors_on_the_grid_and_erase_clears_them(self):
        self.erase_at("60")
        img = self.level("beginnerButton")
        centres = cell_centres(img, 60)
        carved = sum(centres.values()) / len(centres)
        # The beginner run stops after n*n/2 steps: roughly half the cells are carved.
        self.assertGreater(carved, 0.2)
        self.assertLess(carved, 0.8)
        # Corridors join neighbouring cells only: every corner where four cells meet stays black
        # (but the one inside the entrance square).
        white_corners = [(i, j) for i in range(1, 60) for j in range(1, 60)
                         if not black(img.pixel(px(i * 100), px(j * 100)))]
        self.assertEqual(white_corners, [(1, 1)], "corridors cross wall corners")
        self.erase_at(None)  # asserts the whole picture black again, exit square included

    def test_3_stencil_leaves_a_black_character_in_the_advanced_maze(self):
        self.erase_at("60")
        plain = cell_centres(self.level("advancedButton"), 60)
        self.type_into("glyphBox", "字")
        self.erase_at(None)
        self.click("stampButton")
        stencilled = cell_centres(self.level("advancedButton"), 60)

        # Without the character the advanced run carves (nearly) every cell.
        self.assertGreater(sum(plain.values()), 0.95 * 3600)
        blocked = {c for c, w in stencilled.items() if not w}
        self.assertGreater(len(blocked), 100)
        # The character is drawn from a fifth of the way in: nothing blocked near the start.
        self.assertGreaterEqual(min(x for x, _ in blocked), 8)
        self.assertGreaterEqual(min(y for _, y in blocked), 8)
        # A solid region, not scattered cells: some 4 x 4 block of cells is all black.
        self.assertTrue(any(all((x + a, y + b) in blocked for a in range(4) for b in range(4))
                            for x, y in blocked), "no solid black region")
        # The maze winds around and between the strokes.
        xs, ys = [x for x, _ in blocked], [y for _, y in blocked]
        between = [c for c, w in stencilled.items()
                   if w and min(xs) <= c[0] <= max(xs) and min(ys) <= c[1] <= max(ys)]
        self.assertGreater(len(between), 50)
        self.assertGreater(sum(stencilled.values()), 0.7 * (3600 - len(blocked)))

    def test_4_refused_size_shows_a_message_and_keeps_the_maze(self):
        self.erase_at("60")
        before = self.level("intermediateButton")
        self.type_into("sizeBox", "abc")
        self.click("eraseButton")
        boxes = wait_until(lambda: [w for w in self.display.windows("^velkaro$") if w != self.main],
                           30, "the message box")
        box_img = wait_until(lambda: self.shows_text(boxes[0]), 10, "the message's text")
        self.assertTrue(box_img)
        self.display.xdotool("windowfocus", "--sync", str(boxes[0]))
        self.display.xdotool("key", "Return")
        wait_until(lambda: self.display.windows("^velkaro$") == [self.main], 30,
                   "the message box to close")
        after = self.picture()
        if after.rgb != before.rgb:
            wait_until(lambda: self.picture().rgb == before.rgb, 5, "the maze to show again")
        # The maze still grows from the old grid of 60: the next run continues it.
        grown = self.level("advancedButton")
        self.assertGreaterEqual(sum(cell_centres(grown, 60).values()),
                                sum(cell_centres(before, 60).values()))

    def shows_text(self, window):
        img = self.display.capture(window)
        dark = sum(1 for y in range(img.height) for x in range(img.width)
                   if black(img.pixel(x, y)))
        return img if 50 < dark < img.width * img.height // 4 else None

    def test_5_full_size_maze(self):
        self.erase_at("199")
        img = self.level("advancedButton")
        edge = px(199 * 30) + 1  # 5970 units: the 199 cells end short of the 6000-unit square
        # Cells of two pixels: far more corridor runs across a row than a 60-cell maze can have.
        self.assertGreater(max(white_runs(img, y, SQUARE_PX) for y in range(edge)), 80)
        # Corridors everywhere on the square ...
        for tx in range(0, edge - 40, 40):
            for ty in range(0, edge - 40, 40):
                self.assertTrue(any(white(img.pixel(x, y)) for x in range(tx, tx + 40)
                                    for y in range(ty, ty + 40)), "no corridor near %d,%d" % (tx, ty))
        # ... and none in the strip beyond the last cell (the picture's last column), above the
        # exit square.
        self.assertTrue(all(black(img.pixel(MAZE_PX - 1, y)) for y in range(px(5920) - 3)))
        self.erase_at("60")

    def menu_entry(self, ups, title):
        """Opens the menu on the maze by a right click, walks `ups` entries up from the bottom,
        chooses it with Return and returns the dialog window titled by `title` (a regex)."""
        before = set(self.display.windows(title))
        self.display.xdotool("mousemove", "--sync", *self.centre("mazePicture"), "click", "3")
        time.sleep(0.5)
        self.display.xdotool("key", "--delay", "100", *(["Up"] * ups), "Return")
        return wait_until(lambda: [w for w in self.display.windows(title) if w not in before],
                          30, "the window " + title)[0]

    def closes(self, window, what):
        wait_until(lambda: window not in self.display.windows("."), 30, what + " to close")

    def stamped_and_carved(self, blocked_at_least):
        """After a stamp on a black maze: the advanced run carves around the stamped cells."""
        centres = cell_centres(self.level("advancedButton"), 40)
        blocked = {c for c, w in centres.items() if not w}
        self.assertGreater(len(blocked), blocked_at_least)
        # A solid region, not scattered cells left out by the run.
        self.assertTrue(any(all((x + a, y + b) in blocked for a in range(3) for b in range(3))
                            for x, y in blocked), "no solid black region")
        return blocked

    def test_6_word_from_the_menu_is_stamped_and_the_maze_winds_around_it(self):
        self.erase_at("40")
        dialog = self.menu_entry(2, "^(文字を入れる|Insert Text)$")
        self.display.xdotool("windowfocus", "--sync", str(dialog))
        self.display.xdotool("type", "--delay", "50", "EMMA")
        # From the text to the bold/regular choice, where Return presses OK.
        self.display.xdotool("key", "--delay", "100", "Tab", "Return")
        self.closes(dialog, "the word dialog")
        blocked = self.stamped_and_carved(100)
        # The word fills the maze across, one free cell in from each side.
        self.assertLessEqual(min(x for x, _ in blocked), 4)
        self.assertGreaterEqual(max(x for x, _ in blocked), 37)

    def test_7_picture_from_the_menu_is_stamped_and_the_maze_winds_around_it(self):
        self.erase_at("40")
        folder = tempfile.mkdtemp(prefix="velkaro-e2e-")
        path = os.path.join(folder, "disc.png")
        disc_png(path)
        title = "^(絵を入れる|Insert Picture)$"
        chooser = self.menu_entry(1, title)
        self.display.xdotool("windowfocus", "--sync", str(chooser))
        time.sleep(0.5)
        self.display.xdotool("key", "ctrl+a")
        self.display.xdotool("type", "--delay", "20", path)
        self.display.xdotool("key", "Return")
        self.closes(chooser, "the open dialog")
        dialog = wait_until(lambda: self.display.windows(title), 30, "the picture dialog")[0]
        self.display.xdotool("windowfocus", "--sync", str(dialog))
        time.sleep(0.5)
        self.display.xdotool("key", "Return")
        self.closes(dialog, "the picture dialog")
        blocked = self.stamped_and_carved(300)
        # The disc sits in the middle of the maze.
        self.assertIn((20, 20), blocked)
        self.assertNotIn((2, 20), blocked)
        os.remove(path)
        os.rmdir(folder)

    def test_8_walking_the_maze_with_the_keys_reaches_the_goal(self):
        n = 10
        self.erase_at(str(n))
        img = self.level("advancedButton")
        # The corridors as the screen shows them: a cell's centre and the middle of the wall strip
        # to its neighbour are white where a step joins them.
        unit = 6000 // n

        def open_between(a, b):
            mx = (a[0] + b[0] - 1) / 2 * unit
            my = (a[1] + b[1] - 1) / 2 * unit
            return white(img.pixel(px(mx), px(my)))

        start, goal = (1, 1), (n, n)
        came = {start: None}
        queue = [start]
        moves = {"Right": (1, 0), "Left": (-1, 0), "Down": (0, 1), "Up": (0, -1)}
        for cell in queue:
            for key, (dx, dy) in moves.items():
                nxt = (cell[0] + dx, cell[1] + dy)
                if not (1 <= nxt[0] <= n and 1 <= nxt[1] <= n) or nxt in came:
                    continue
                if open_between(cell, nxt):
                    came[nxt] = (cell, key)
                    queue.append(nxt)
        self.assertIn(goal, came, "no way to the exit on the screen")
        keys, cell = [], goal
        while came[cell] is not None:
            cell, key = came[cell]
            keys.insert(0, key)

        self.display.xdotool("windowfocus", "--sync", str(self.main))
        self.display.xdotool("key", "ctrl+g")
        # The walk opens a window of its own, as large as the screen, which takes the keys at once.
        play = wait_until(lambda: self.display.windows("^(画面で遊ぶ|Play on Screen)$"), 30,
                          "the play window")[0]
        time.sleep(0.3)
        self.display.xdotool("key", "--delay", "40", *keys)
        boxes = wait_until(lambda: self.display.windows("^(ゴール!|Goal!)$"), 30,
                           "the goal message")
        self.assertTrue(wait_until(lambda: self.shows_text(boxes[0]), 10, "the message's text"))
        self.display.xdotool("windowfocus", "--sync", str(boxes[0]))
        self.display.xdotool("key", "Return")
        wait_until(lambda: not self.display.windows("^(ゴール!|Goal!)$"), 30,
                   "the goal message to close")
        walked = self.display.capture(play)
        blue = sum(1 for y in range(walked.height) for x in range(walked.width)
                   if walked.pixel(x, y) == (0, 0, 255))
        # Half a corridor wide along every step, at least as large as in the main window: some 10
        # pixels by 40 a step there.
        if blue < 100 * len(keys):
            walked.save_ppm("walked.ppm")
        self.assertGreater(blue, 100 * len(keys), "no blue trail")
        self.display.xdotool("windowfocus", "--sync", str(play))
        self.display.xdotool("key", "Escape")
        wait_until(lambda: not self.display.windows("^(画面で遊ぶ|Play on Screen)$"), 30,
                   "the play window to close")
        # The main window's picture is as it was. The picture may keep the focus, so its dotted
        # focus frame may stay along the edge: compare everything inside it.
        def inner_rows(image):
            row = image.width * 3
            return [image.rgb[y * row + 3:(y + 1) * row - 3] for y in range(1, image.height - 1)]

        left = wait_until(lambda: inner_rows(self.picture()) == inner_rows(img), 10,
                          "the main window's picture to be unchanged")
        self.assertTrue(left)

    def test_9_closing_the_window_ends_the_program_cleanly(self):
        self.display.close_window(self.main)
        self.assertEqual(self.program.wait(timeout=60), 0)
        self.stderr.seek(0)
        report = self.stderr.read()
        for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            self.assertNotIn(marker, report)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

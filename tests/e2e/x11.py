"""A private Xvfb display, window screenshots read from xwd, and a polite close request."""

import ctypes
import ctypes.util
import os
import subprocess
import time


class Display:
    """An Xvfb server on the first free display number, gone when the block ends."""

    def __init__(self, width=1031, height=777):
        # An odd screen size tells our server from another one that answers on the same number
        # (an X server elsewhere on the machine whose lock file this process cannot see).
        self.size = (width, height)
        self.proc = None
        self.name = None

    def __enter__(self):
        base = 200 + os.getpid() % 500
        for number in range(base, base + 20):
            if os.path.exists("/tmp/.X%d-lock" % number):
                continue
            self.name = ":%d" % number
            self.proc = subprocess.Popen(
                ["Xvfb", self.name, "-screen", "0", "%dx%dx24" % self.size, "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 15
            while self.proc.poll() is None and time.monotonic() < deadline:
                if self.answers():
                    return self
                time.sleep(0.1)
            self.__exit__()
        raise RuntimeError("no Xvfb display could be started")

    def answers(self):
        """True if our own server answers on the display."""
        info = subprocess.run(["xdpyinfo"], env=self.env(), capture_output=True, text=True)
        return info.returncode == 0 and ("dimensions:    %dx%d pixels" % self.size) in info.stdout

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(timeout=10)

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.name
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("WAYLAND_DISPLAY", None)
        return env

    def run(self, *args, timeout=30):
        return subprocess.run(list(args), env=self.env(), check=True, capture_output=True,
                              text=True, timeout=timeout).stdout

    def xdotool(self, *args, timeout=30):
        return self.run("xdotool", *args, timeout=timeout)

    def windows(self, title_regex):
        """Ids of the visible windows whose title matches."""
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_regex],
                                env=self.env(), capture_output=True, text=True, timeout=30)
        return [int(w) for w in result.stdout.split()]

    def geometry(self, window):
        values = {}
        for line in self.xdotool("getwindowgeometry", "--shell", str(window)).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def capture(self, window):
        """The window's pixels as they are on the screen now."""
        return Image.from_xwd(subprocess.run(
            ["xwd", "-silent", "-id", str(window)], env=self.env(), check=True,
            capture_output=True, timeout=30).stdout)

    def close_window(self, window):
        """Asks the window to close as a window manager's close button would (WM_DELETE_WINDOW)."""
        xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.c_void_p]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        dpy = xlib.XOpenDisplay(self.name.encode())
        if not dpy:
            raise RuntimeError("cannot open display " + self.name)

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("pad", ctypes.c_long * 12)]  # an XEvent is 24 longs

        event = ClientMessage()
        event.type = 33  # ClientMessage
        event.window = window
        event.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.format = 32
        event.data[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.data[1] = 0  # CurrentTime
        xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
        xlib.XFlush(dpy)
        xlib.XCloseDisplay(dpy)


class Image:
    """An RGB picture, 3 bytes a pixel, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_xwd(data):
        fields = [int.from_bytes(data[k:k + 4], "big") for k in range(0, 100, 4)]
        (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
         _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual, red_mask, green_mask,
         blue_mask, _bits_rgb, _entries, ncolors) = fields[:20]
        if pixmap_format != 2 or bits_per_pixel != 32:
            raise RuntimeError("unexpected xwd format %d/%d bpp" % (pixmap_format, bits_per_pixel))
        pixels = data[header_size + 12 * ncolors:]
        order = "little" if byte_order == 0 else "big"
        shifts = [(mask & -mask).bit_length() - 1 for mask in (red_mask, green_mask, blue_mask)]
        rgb = bytearray(width * height * 3)
        if (order, red_mask, green_mask, blue_mask) == ("little", 0xFF0000, 0xFF00, 0xFF):
            rows = b"".join(pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
                            for y in range(height))
            rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
            return Image(width, height, bytes(rgb))
        out = 0
        for y in range(height):
            row = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
            for x in range(0, 4 * width, 4):
                p = int.from_bytes(row[x:x + 4], order)
                rgb[out] = (p & red_mask) >> shifts[0]
                rgb[out + 1] = (p & green_mask) >> shifts[1]
                rgb[out + 2] = (p & blue_mask) >> shifts[2]
                out += 3
        return Image(width, height, bytes(rgb))

    def pixel(self, x, y):
        k = 3 * (y * self.width + x)
        return self.rgb[k], self.rgb[k + 1], self.rgb[k + 2]

    def crop(self, x0, y0, x1, y1):
        """The pixels x0 <= x < x1, y0 <= y < y1."""
        rows = [self.rgb[3 * (y * self.width + x0):3 * (y * self.width + x1)]
                for y in range(y0, y1)]
        return Image(x1 - x0, y1 - y0, b"".join(rows))

    def save_ppm(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            f.write(self.rgb)


def wait_until(condition, timeout, what, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(interval)

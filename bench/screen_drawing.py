"""The moment the X server first draws anything on the screen, told by the
server itself through the DAMAGE extension.

Waiting costs nothing: the watcher sleeps on its connection until the server
reports a drawing, where reading the frame buffer every half millisecond took
about half a core of a small machine away from the program being timed. The
pointer's picture is drawn apart from the screen's contents and is never
reported, so a pointer that changes as a window maps under it is not taken
for that window's first paint.
The X connection is the real-window driver's (quizdriver/x11.py).
"""

import ctypes
import ctypes.util
import select
import time

from quizdriver.ui import UiError
from quizdriver.x11 import Display

_xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
_xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
_xlib.XPending.argtypes = [ctypes.c_void_p]
_xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

_xdamage = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
_xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_int)]
_xdamage.XDamageCreate.restype = ctypes.c_ulong
_xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
_xdamage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong]

# One event when the damaged region stops being empty, none after it until
# the region is emptied again: exactly "the first drawing since".
_REPORT_NON_EMPTY = 3
_DAMAGE_NOTIFY = 0
_NONE = 0


class ScreenDrawing:
    def __init__(self):
        self._display = Display()
        self._dpy = self._display.connection
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not _xdamage.XDamageQueryExtension(self._dpy, ctypes.byref(event_base),
                                              ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._notify = event_base.value + _DAMAGE_NOTIFY
        # Drawing into any window shows in the root window's damage.
        self._damage = _xdamage.XDamageCreate(self._dpy, self._display.root, _REPORT_NON_EMPTY)
        self._event = (ctypes.c_long * 24)()
        self._display.sync()

    def forget(self):
        """Forgets all drawing so far: the next drawing is reported afresh."""
        _xdamage.XDamageSubtract(self._dpy, self._damage, _NONE, _NONE)
        self._display.sync()
        self._drain()

    def next_drawing(self, timeout):
        """The monotonic time of the first drawing since forget()."""
        deadline = time.monotonic() + timeout
        fd = _xlib.XConnectionNumber(self._dpy)
        while True:
            if self._drain():
                return time.monotonic()
            left = deadline - time.monotonic()
            if left <= 0:
                raise UiError("nothing was drawn on the screen within %g s" % timeout)
            select.select([fd], [], [], left)

    def _drain(self):
        """Reads every event that has come; true if one was a drawing."""
        drawn = False
        while _xlib.XPending(self._dpy):
            _xlib.XNextEvent(self._dpy, self._event)
            drawn = drawn or ctypes.c_int.from_buffer(self._event).value == self._notify
        return drawn

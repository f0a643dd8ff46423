#!/usr/bin/env python3
"""Start-up, search latency and memory of Varnesk against a bare reference.

Runs the real varnesk program and reference_panes (three QWebEngineViews and
nothing else) alternately on one X screen, against three loopback HTTP
servers on three addresses (three sites) that this script runs, and prints
for each:

  window     from process start to the main window on screen: mapped and
             first painted, as the X server sees it (a map notification,
             then the first damage to that window's contents), the same
             for both programs and with nothing added to either
  start-up   from process start to all three start pages loaded
  first      from the Enter key press (an XTest event sent by this script)
             of the first search after start to the servers having received
             all three result-page requests
  warm       the same for the searches after it (median of WARM_SEARCHES)
  shown      from the Enter key press to all three result pages loaded (their
             load event), for the first search and the warm ones
  memory     PSS of the whole process tree after the first search, with
             three result pages loaded

Before each search the words are typed into the program's words line with
xdotool, as a user does; Varnesk searches for them, the reference loads the
same three URLs from its own words line.

The start pages are the shipped ones with a line added that logs their load
event to the console; both programs load the same copies, and the result
pages that the servers send log theirs too. Varnesk runs from a copy of its
executable (and its views' module) next to those pages, under a HOME of its own
whose settings point the three engines at the servers. Each program gets one
warm-up run first (Varnesk's profile and the system's file cache warm up);
the figures are medians over the measured runs.

Needs xdotool, the X Damage extension, and Xvfb when DISPLAY is unset. Not
run by the tests.
Usage: search_bench.py [--build DIR] [--runs N] [--preconnect on|off]
"""

import argparse
import ctypes
import http.server
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ENGINES = ("g", "b", "y")
QUERY = "red apple"
PATIENCE = 60.0
WARM_SEARCHES = 4
MARKER = "bench-loaded "


class Recorder:
    """Records when each search and each page load first arrives."""

    def __init__(self):
        self.arrivals = {}
        self.changed = threading.Condition()

    def reset(self):
        with self.changed:
            self.arrivals.clear()

    def record(self, key):
        with self.changed:
            self.arrivals.setdefault(key, time.monotonic())
            self.changed.notify_all()

    def wait_for(self, keys, timeout=PATIENCE):
        """Arrival times of all keys; raises when they do not all come."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while not all(k in self.arrivals for k in keys):
                left = deadline - time.monotonic()
                if left <= 0:
                    missing = [k for k in keys if k not in self.arrivals]
                    raise TimeoutError(f"never arrived: {missing}")
                self.changed.wait(left)
            return [self.arrivals[k] for k in keys]


class Server(http.server.ThreadingHTTPServer):
    """One engine's site: serves wide result pages on a loopback address of
    its own (127.0.0.1, .2, .3: three sites, as three real engines are)."""

    daemon_threads = True

    def __init__(self, host, recorder):
        super().__init__((host, 0), Handler)
        self.recorder = recorder

    @property
    def base(self):
        return f"http://{self.server_address[0]}:{self.server_address[1]}"


def load_marker(tag):
    """A script that logs the page's load event to the console, which both
    programs print on standard error (local pages may not reach the network)."""
    return ("<script>addEventListener('load', function () {"
            f"console.log('{MARKER}{tag}');"
            "});</script>")


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = self.path.split("?")[0]
        engine = path.strip("/").split("/")[0]
        if engine not in ENGINES:
            self.send_error(404)
            return
        self.server.recorder.record("search-" + engine)
        body = ("<!doctype html><html><head><meta charset='utf-8'><title>Results</title>"
                f"{load_marker('result-' + engine)}</head>"
                "<body style='margin:0'><div style='width:3000px;font:16px sans-serif'>"
                + "".join(f"<p>Result {i} for {QUERY}</p>" for i in range(40))
                + "</div></body></html>").encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def tree_pids(pid):
    pids, queue = [], [pid]
    while queue:
        p = queue.pop()
        pids.append(p)
        for task in Path(f"/proc/{p}/task").glob("*"):
            try:
                queue += [int(c) for c in (task / "children").read_text().split()]
            except OSError:
                pass
    return pids


def tree_pss_mib(pid):
    total = 0
    for p in tree_pids(pid):
        try:
            for line in Path(f"/proc/{p}/smaps_rollup").read_text().splitlines():
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024.0


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, stdout=subprocess.DEVNULL)


class EnterKey:
    """Presses Enter through the XTest extension from this process, so that
    the moment of the press is known to well under a millisecond (an xdotool
    call spends about 100 ms starting up)."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display")
        self.code = self.x11.XKeysymToKeycode(self.display, 0xFF0D)  # XK_Return

    def press(self):
        """Sends Enter down and up; answers the time just before."""
        pressed = time.monotonic()
        self.xtst.XTestFakeKeyEvent(self.display, self.code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, self.code, 0, 0)
        self.x11.XFlush(self.display)
        return pressed

    def close(self):
        self.x11.XCloseDisplay(self.display)


class WindowWatch:
    """Sees top-level windows mapped and first painted on the X screen.

    A thread of its own, on a connection of its own, hears of every window
    made on the root (Substructure notify) and watches its contents through
    the Damage extension from then on, so that no drawing is missed; the
    first damage to a mapped window of at least MIN_SIZE is its first paint.
    Qt makes its windows without a background, so mapping one draws nothing
    by itself. Records "shown" with the time it was heard."""

    MIN_SIZE = 200
    CREATE_NOTIFY, DESTROY_NOTIFY, MAP_NOTIFY = 16, 17, 19

    def __init__(self, recorder):
        self.recorder = recorder
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                                      ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        # A window gone before its damage object was made is no failure here.
        handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.ignore = handler(lambda display, event: 0)
        self.x11.XSetErrorHandler(self.ignore)
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the X display")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no Damage extension")
        self.damage_notify = event_base.value
        self.x11.XSelectInput(self.display, self.x11.XDefaultRootWindow(self.display), 1 << 19)
        self.x11.XSync(self.display, 0)
        self.sizes, self.mapped, self.shown = {}, set(), set()
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        event = (ctypes.c_long * 24)()  # XEvent
        connection = self.x11.XConnectionNumber(self.display)
        while not self.stopping.is_set():
            if not self.x11.XPending(self.display):
                select.select([connection], [], [], 0.1)
                continue
            self.x11.XNextEvent(self.display, event)
            kind = event[0] & 0xFFFFFFFF
            window = event[5]  # XCreateWindowEvent.window, XMapEvent.window, XDestroyWindowEvent.window
            if kind == self.CREATE_NOTIFY:
                geometry = (ctypes.c_int * 4).from_buffer(event, 48)
                self.sizes[window] = (geometry[2], geometry[3])
                self.damage.XDamageCreate(self.display, window, 3)  # XDamageReportNonEmpty
                self.x11.XFlush(self.display)
            elif kind == self.MAP_NOTIFY:
                self.mapped.add(window)
            elif kind == self.DESTROY_NOTIFY:
                # A later program's window may get the same number.
                self.sizes.pop(window, None)
                self.mapped.discard(window)
                self.shown.discard(window)
            elif kind == self.damage_notify:
                drawable, damage = event[4], event[5]
                self.damage.XDamageSubtract(self.display, damage, 0, 0)
                self.x11.XFlush(self.display)
                width, height = self.sizes.get(drawable, (0, 0))
                if drawable in self.mapped and drawable not in self.shown and min(width, height) >= self.MIN_SIZE:
                    self.shown.add(drawable)
                    self.recorder.record("shown")

    def close(self):
        """Ends the thread and the connection, before the X server ends."""
        self.stopping.set()
        self.thread.join()
        self.x11.XCloseDisplay(self.display)


class Bench:
    def __init__(self, build, work, servers, preconnect):
        self.build, self.work, self.recorder = build, work, servers[0].recorder
        self.enter = EnterKey()
        self.windows = WindowWatch(self.recorder)
        self.app = work / "app"
        self.app.mkdir()
        for name in ("varnesk", "varnesk-views.so"):  # the program and the module it loads its views from
            shutil.copy2(build / "bin" / name, self.app / name)
        self.starts = []
        for n in (1, 2, 3):
            page = (build / "bin" / f"start{n}.htm").read_text(encoding="utf-8")
            page = page.replace("</head>", load_marker(f"start{n}") + "</head>", 1)
            (self.app / f"start{n}.htm").write_text(page, encoding="utf-8")
            self.starts.append((self.app / f"start{n}.htm").as_uri())
        self.home = work / "home"
        data = self.home / "Documents" / "Orvandel" / "Varnesk"
        data.mkdir(parents=True)
        lines = [f"{server.base}/{e}/search?q=" for server, e in zip(servers, ENGINES)] + ["no", "yes", "150", "100", "120"]
        (data / "vrk.txt").write_bytes("".join(l + "\r\n" for l in lines).encode())
        if not preconnect:
            (data / "varnesk.ini").write_text("Preconnect=false\n")
        self.results = [f"{server.base}/{e}/search?q=red%20apple" for server, e in zip(servers, ENGINES)]

    def env(self):
        env = dict(os.environ, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                   XDG_DATA_HOME=str(self.home / ".local/share"), XDG_CACHE_HOME=str(self.home / ".cache"),
                   QTWEBENGINE_DISABLE_SANDBOX="1", QT_LOGGING_RULES="js.info=true")
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def launch(self, argv):
        self.recorder.reset()
        started = time.monotonic()
        process = subprocess.Popen(argv, env=self.env(), start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        threading.Thread(target=self.watch, args=(process.stderr,), daemon=True).start()
        loaded = self.recorder.wait_for([f"start{n}" for n in (1, 2, 3)])
        shown = self.recorder.wait_for(["shown"])[0]
        return process, shown - started, max(loaded) - started

    def watch(self, stream):
        """Records the load markers that a program prints."""
        for line in stream:
            text = line.decode(errors="replace")
            if MARKER in text:
                self.recorder.record(text.split(MARKER, 1)[1].split()[0])

    def memory(self, process):
        time.sleep(2.0)  # let the renderers settle before reading memory
        return tree_pss_mib(process.pid)

    def search(self, first):
        """Types the words and presses Enter; answers Enter to the three
        requests and Enter to the three result pages loaded."""
        self.recorder.reset()
        if not first:
            xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "40", QUERY)
        time.sleep(0.5)
        pressed = self.enter.press()
        received = self.recorder.wait_for([f"search-{e}" for e in ENGINES])
        loaded = self.recorder.wait_for([f"result-{e}" for e in ENGINES])
        time.sleep(0.5)
        return max(received) - pressed, max(loaded) - pressed

    def run(self, argv, title):
        """One run: the figures of FIGURES, in that order."""
        process, window, startup = self.launch(argv)
        try:
            time.sleep(1.0)
            # Off the panes, so that hover focus leaves the words line its focus.
            xdotool("mousemove", "0", "0")
            xdotool("search", "--sync", "--name", f"^{title}$", "windowfocus", "--sync")
            time.sleep(0.3)
            first, first_shown = self.search(True)
            memory = self.memory(process)
            warm = [self.search(False) for _ in range(WARM_SEARCHES)]
            return (window, startup, first, statistics.median(w[0] for w in warm), first_shown,
                    statistics.median(w[1] for w in warm), memory)
        finally:
            stop(process)

    def close(self):
        self.windows.close()
        self.enter.close()

    def varnesk(self):
        return self.run([str(self.app / "varnesk")], "Varnesk 1.0")

    def reference(self):
        argv = [str(self.build / "bin" / "reference_panes"), *self.starts, *self.results]
        return self.run(argv, "Reference panes")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(ROOT / "build"))
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--preconnect", choices=("on", "off"), default="on",
                        help="Varnesk's warm-up of the engines (start pages on their sites, connections "
                             "while a search is typed)")
    args = parser.parse_args()
    build = Path(args.build).resolve()
    for exe in ("varnesk", "reference_panes"):
        if not (build / "bin" / exe).exists():
            sys.exit(f"{build / 'bin' / exe} is missing: configure with -DVARNESK_BENCH=ON and build")

    xvfb = None
    if not os.environ.get("DISPLAY"):
        # A display number no other server uses: Xvfb picks it and says which.
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as number:
            os.environ["DISPLAY"] = ":" + number.readline().strip()

    recorder = Recorder()
    servers = [Server(f"127.0.0.{n}", recorder) for n in (1, 2, 3)]
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        with tempfile.TemporaryDirectory(prefix="varnesk-bench-") as work:
            bench = Bench(build, Path(work), servers, args.preconnect == "on")
            try:
                measure(bench, args.runs)
            finally:
                bench.close()
    finally:
        for server in servers:
            server.shutdown()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()


def measure(bench, runs):
    """One warm-up run of each program, then RUNS alternating runs; prints
    each run's figures and the medians."""
    bench.varnesk()
    bench.reference()
    figures = {"varnesk": [], "reference": []}
    for run in range(runs):
        figures["varnesk"].append(bench.varnesk())
        figures["reference"].append(bench.reference())
        print(f"run {run + 1}: varnesk {fmt(figures['varnesk'][-1])}; "
              f"reference {fmt(figures['reference'][-1])}", flush=True)
    report(figures)


# Each run's figures: label, unit, the ratio's target against the reference
# (None: none).
FIGURES = (("window", "ms", 0.6), ("start-up", "ms", None), ("first", "ms", 0.5), ("warm", "ms", None),
           ("first shown", "ms", None), ("warm shown", "ms", None), ("PSS", "MiB", 1.1))


def value(figure, unit):
    return f"{figure * 1000:.1f} ms" if unit == "ms" else f"{figure:.0f} MiB"


def fmt(run):
    return ", ".join(f"{label} {value(figure, unit)}" for (label, unit, _), figure in zip(FIGURES, run))


def report(figures):
    med = {name: [statistics.median(r[i] for r in runs) for i in range(len(FIGURES))]
           for name, runs in figures.items()}
    v, r = med["varnesk"], med["reference"]
    print()
    print(f"{'median':<13}{'varnesk':>12}{'reference':>12}{'varnesk/ref':>13}{'target':>9}")
    for i, (label, unit, target) in enumerate(FIGURES):
        goal = f"<= {target:.1f}x" if target else ""
        print(f"{label:<13}{value(v[i], unit):>12}{value(r[i], unit):>12}{v[i] / r[i]:>12.2f}x{goal:>9}")
    print(f"first search / warm search (Enter to requests): varnesk {v[2] / v[3]:.2f}x, reference {r[2] / r[3]:.2f}x"
          " (target for varnesk: <= 1.10x)")


if __name__ == "__main__":
    main()

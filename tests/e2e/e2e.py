#!/usr/bin/env python3
"""End-to-end tests of the real nolv binary on an X server (Xvfb in CI).

Each case starts nolv with a temporary HOME, puts text on the clipboard with xclip, presses the hotkey
with xdotool and reads the clipboard back, as a user would. nolv runs with NOLV_TRACE=1, whose lines on
stderr say when the hotkey is registered and when each gamma fade begins and ends; that is how a case
knows that a press has finished. Afterwards the figures of the run are printed (start-up, one press on
1 MB, idle memory).

    python3 tests/e2e/e2e.py build/src/nolv [case ...]
"""

import json
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unicodedata

NOLV = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else "build/src/nolv"
ONLY = set(sys.argv[2:])
INSTANCE = "nolv-e2e-%d" % os.getpid()
PRESS_TIMEOUT = 20.0
FIGURES = {}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(args, input_bytes=None, timeout=15, env=None):
    return subprocess.run(args, input=input_bytes, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=timeout, env=env)


# --- the X server ------------------------------------------------------------------------------

def set_clipboard(data):
    """Another application (xclip, which stays in the background) takes the clipboard with `data`.

    xclip's foreground process may end before the server has seen its claim on the selection, so
    the clipboard is read back until it answers with `data`: a press made right after must not meet
    the previous owner."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i", "-t", "UTF8_STRING"], input=data,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=15, check=True)
    await_clipboard(data)


def await_clipboard(data):
    """Reads the clipboard until it answers with `data`, which xclip has been given."""
    deadline = time.monotonic() + 10.0
    while clipboard() != (True, data):
        check(time.monotonic() < deadline, "xclip did not take the clipboard")
        time.sleep(0.05)


def clipboard():
    """(available, bytes) of the clipboard's UTF8_STRING."""
    result = run(["xclip", "-selection", "clipboard", "-o", "-t", "UTF8_STRING"], timeout=20)
    return result.returncode == 0, result.stdout


def first_output():
    for line in run(["xrandr"]).stdout.decode().splitlines():
        if " connected" in line:
            return line.split()[0]
    return None


def set_identity_gamma():
    """Xvfb's initial ramp is no identity ramp: start from a known one."""
    output = first_output()
    check(output is not None, "xrandr lists no connected output")
    run(["xrandr", "--output", output, "--gamma", "1:1:1", "--brightness", "1"])


def brightness():
    """The brightness xrandr reads off the first output's gamma ramp (1.0 at full intensity)."""
    text = run(["xrandr", "--verbose"]).stdout.decode()
    match = re.search(r"Brightness:\s*([0-9.]+)", text)
    return float(match.group(1)) if match else None


def keysym_of_keycode(keycode):
    for line in run(["xmodmap", "-pke"]).stdout.decode().splitlines():
        parts = line.split()
        if len(parts) >= 4 and parts[0] == "keycode" and parts[1] == str(keycode):
            return parts[3]
    return None


def xdotool(*args):
    result = run(["xdotool", *args])
    check(result.returncode == 0, "xdotool %s failed: %s" % (" ".join(args), result.stderr.decode()))
    return result.stdout.decode()


def find_window(name, timeout=10.0):
    """The id of a window whose whole title is `name`, waiting for it to appear."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(name)])
        ids = result.stdout.decode().split()
        if ids:
            return ids[-1]
        time.sleep(0.1)
    return None


def press_keys(window, *keys):
    xdotool("windowfocus", "--sync", window)
    time.sleep(0.2)
    xdotool("key", "--delay", "60", *keys)


# --- one running nolv --------------------------------------------------------------------------

class Nolv:
    def __init__(self, home=None, args=(), instance=INSTANCE, display=None):
        """instance None: the name Nolv itself gives its user and display; display: another DISPLAY."""
        self.home = home or tempfile.mkdtemp(prefix="nolv-e2e-")
        self.own_home = home is None
        self.args = list(args)
        self.instance = instance
        self.display = display
        self.log_path = os.path.join(self.home, "nolv.log")
        self.process = None
        self.started_at = None

    @property
    def prefs_file(self):
        return os.path.join(self.home, ".config", "nolv", "nolv.pref")

    def env(self):
        env = dict(os.environ)
        env.update({"HOME": self.home, "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
                    "NOLV_TRACE": "1", "LANG": "C.UTF-8"})
        for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "NOLV_BACKEND", "NOLV_INSTANCE_NAME"):
            env.pop(variable, None)
        if self.instance is not None:
            env["NOLV_INSTANCE_NAME"] = self.instance
        if self.display is not None:
            env["DISPLAY"] = self.display
        return env

    def write_prefs(self, prefs):
        os.makedirs(os.path.dirname(self.prefs_file), exist_ok=True)
        with open(self.prefs_file, "w") as f:
            json.dump(prefs, f)

    def start(self):
        self.log = open(self.log_path, "wb")
        self.started_at = time.monotonic()
        self.process = subprocess.Popen([NOLV, *self.args], env=self.env(), stdout=self.log,
                                        stderr=subprocess.STDOUT)
        return self

    def log_text(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def wait_for(self, pattern, timeout=10.0, count=1):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            matches = list(re.finditer(pattern, self.log_text()))
            if len(matches) >= count:
                return matches[count - 1]
            if self.process.poll() is not None:
                break
            time.sleep(0.02)
        raise Failure("no %r in nolv's output (exit %s):\n%s" % (pattern, self.process.poll(),
                                                                  self.log_text()))

    def registered(self):
        """The hotkey as registered ("Super+F14") and the keycodes it was grabbed on."""
        match = self.wait_for(r"\[([0-9.]+)\] hotkey (\S+) registered on keycodes ([0-9 ]+)")
        return match.group(2), [int(k) for k in match.group(3).split()], float(match.group(1))

    def presses_done(self):
        return len(re.findall(r"fade to 1000 ends", self.log_text()))

    def press(self, keys, expect_done=True):
        """Presses `keys` and waits until the press has faded back to full intensity."""
        before = self.presses_done()
        xdotool("key", keys)
        if expect_done:
            self.wait_for(r"fade to 1000 ends", timeout=PRESS_TIMEOUT, count=before + 1)

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.process is None:
            return None
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        log = self.log_text()
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)
        # Sanitizer builds: a finding in any Nolv of a case fails the case.
        for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            check(marker not in log, "nolv reported %s:\n%s" % (marker, log))
        return self.process.returncode


def default_press_keys(nolv):
    """Super and the physical key the default F14 hotkey was grabbed on, by a keysym xdotool knows."""
    label, keycodes, _ = nolv.registered()
    check(label == "Super+F14", "default hotkey registered as %s" % label)
    for keycode in keycodes:
        keysym = keysym_of_keycode(keycode)
        if keysym and keysym != "NoSymbol":
            return "super+" + keysym
    raise Failure("no keysym on keycodes %s" % keycodes)


# --- cases -------------------------------------------------------------------------------------

CASES = []


def case(function):
    CASES.append(function)
    return function


def with_nolv(function, **kwargs):
    nolv = Nolv(**kwargs)
    try:
        result = function(nolv)
    finally:
        status = nolv.stop()
    # Ended by SIGTERM, Nolv restores the display and leaves with 128 + 15.
    check(status in (None, 128 + signal.SIGTERM), "nolv ended with status %s" % status)
    return result


@case
def decomposed_text_comes_back_composed():
    def body(nolv):
        nolv.start()
        keys = default_press_keys(nolv)
        set_clipboard("Cafe\u0301 A\u030angstro\u0308m \u304b\u3099".encode())
        nolv.press(keys)
        check(clipboard() == (True, "Caf\u00e9 \u00c5ngstr\u00f6m \u304c".encode()),
              "clipboard after the press: %r" % (clipboard(),))
        check(brightness() == 1.0, "display not back at full intensity: %s" % brightness())
    with_nolv(body)


@case
def protected_characters_stay():
    def body(nolv):
        # Warnings off: U+F900 is a warned kind, and here it must come back unchanged.
        nolv.write_prefs({"IsWarning": False, "FKey": "F14", "Modifiers": "command"})
        nolv.start()
        keys = default_press_keys(nolv)
        text = "\u212b \uf900 \u2126 A\u030a e\u0301"
        set_clipboard(text.encode())
        nolv.press(keys)
        check(clipboard() == (True, "\u212b \uf900 \u2126 \u00c5 \u00e9".encode()),
              "clipboard after the press: %r" % (clipboard(),))
    with_nolv(body)


@case
def warning_alert_leaves_the_clipboard_alone():
    def body(nolv):
        nolv.start()
        keys = default_press_keys(nolv)
        original = "q\u0301 and e\u0301".encode()
        set_clipboard(original)
        nolv.press(keys, expect_done=False)
        alert = find_window("Nolv")
        check(alert is not None, "no alert window appeared:\n" + nolv.log_text())
        dimmed = brightness()
        check(dimmed is not None and dimmed < 0.9, "display not dimmed while the alert is open: %s" % dimmed)
        check(clipboard() == (True, original), "clipboard changed while the alert is open")
        before = nolv.presses_done()
        press_keys(alert, "Return")
        nolv.wait_for(r"fade to 1000 ends", timeout=PRESS_TIMEOUT, count=before + 1)
        check(clipboard() == (True, original), "clipboard changed: %r" % (clipboard(),))
        check(find_window("Nolv", timeout=0.5) is None, "alert still open")
        check(nolv.alive(), "nolv ended")
    with_nolv(body)


@case
def empty_clipboard_is_left_alone():
    def body(nolv):
        nolv.start()
        keys = default_press_keys(nolv)
        set_clipboard(b"")
        nolv.press(keys)
        check(clipboard() == (True, b""), "empty clipboard became %r" % (clipboard(),))
        # No owner at all: xclip serves one request and leaves. Reads that still meet the previous
        # owner do not count; the one that gets "x" ends xclip, and its end is waited for.
        owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i", "-l", "1"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        owner.stdin.write(b"x")
        owner.stdin.close()
        await_clipboard(b"x")
        owner.wait(timeout=10)
        nolv.press(keys)
        available, data = clipboard()
        check(not available or data == b"", "clipboard without owner became %r" % data)
        check(nolv.alive(), "nolv ended")
    with_nolv(body)


def press_on_corpus(nolv, size, label):
    """One press on `size` bytes of the benchmark's text comes back in safe NFC; records the figures."""
    nolv.write_prefs({"IsWarning": True, "FKey": "F14", "Modifiers": "command"})
    nolv.start()
    keys = default_press_keys(nolv)
    text = bench_corpus(size)
    set_clipboard(text.encode())
    nolv.press(keys)
    # Safe NFC: the stretches between the protected U+212B are NFC, U+212B itself stays.
    expected = "\u212b".join(unicodedata.normalize("NFC", part) for part in text.split("\u212b")).encode()
    available, data = clipboard()
    check(available and data == expected,
          "%s press gave %d bytes, expected %d" % (label, len(data), len(expected)))
    press_figures(nolv.log_text(), label)


@case
def one_megabyte_of_text():
    def body(nolv):
        press_on_corpus(nolv, 1 << 20, "1 MB")
        FIGURES["idle resident memory"] = "%.1f MB" % (idle_rss_kb(nolv) / 1024.0)
    with_nolv(body)


def bench_corpus(size):
    """The text bench/press.cpp measures NFC_Safety on: its pieces in the order std::mt19937(7)
    picks them, so that the figures of both compare the same text."""
    pieces = ["Cafe\u0301 ", "nai\u0308ve ", "A\u030angstro\u0308m ", "\u212b ",
              "\u03b1\u0301\u03bb\u03b7\u0301\u03b8\u03b5\u03b9\u03b1 ",
              "\u65e5\u672c\u8a9e\u306e\u6587\u304b\u3099",
              "The quick brown fox jumps over the lazy dog.\r\n", "0123456789, (x); "]
    state = [7] + [0] * 623
    for i in range(1, 624):
        state[i] = (1812433253 * (state[i - 1] ^ (state[i - 1] >> 30)) + i) & 0xFFFFFFFF
    index = 624

    def next_number():
        nonlocal index
        if index >= 624:
            for i in range(624):
                y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7FFFFFFF)
                state[i] = state[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            index = 0
        y = state[index]
        index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        return y ^ (y >> 18)

    chunks, length = [], 0
    while length < size:
        piece = pieces[next_number() % len(pieces)]
        chunks.append(piece)
        length += len(piece.encode())
    return "".join(chunks)


def idle_rss_kb(nolv):
    time.sleep(0.5)
    with open("/proc/%d/status" % nolv.process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


@case
def text_that_is_not_utf8_is_left_alone():
    def body(nolv):
        nolv.start()
        keys = default_press_keys(nolv)
        original = b"caf\xe9 \xff\xfe e\xcc\x81"
        set_clipboard(original)
        nolv.press(keys)
        check(clipboard() == (True, original), "clipboard became %r" % (clipboard(),))
        check(nolv.alive(), "nolv ended")
    with_nolv(body)


class ClipboardOwner:
    """Another application owning the clipboard with data in chosen targets, which tells what it was
    asked for (tests/e2e/clipboard_owner.cpp); `silent`, it never answers. `options` are the owner's
    own (--refuse TARGET, --incr CHUNK MS, ...)."""

    PATH = os.environ.get("NOLV_CLIPBOARD_OWNER") or os.path.join(os.path.dirname(NOLV), "..", "tests",
                                                                  "nolv_clipboard_owner")

    def __init__(self, offered, silent=False, options=()):
        check(os.access(self.PATH, os.X_OK), "no clipboard owner program at %s" % self.PATH)
        self.log = tempfile.NamedTemporaryFile(prefix="nolv-owner-")
        self.files = tempfile.mkdtemp(prefix="nolv-owner-data-")
        args = [self.PATH] + (["--silent"] if silent else []) + list(options)
        for number, (target, data) in enumerate(offered):
            # NUL bytes and long data cannot be arguments: the owner reads them from a file.
            if b"\0" in data or len(data) > 65536 or data.startswith(b"@"):
                path = os.path.join(self.files, str(number))
                with open(path, "wb") as f:
                    f.write(data)
                data = b"@" + path.encode()
            args += [target.encode(), data]
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + 10
        while "owner" not in self.lines() and time.monotonic() < deadline:
            check(self.process.poll() is None, "the clipboard owner ended: %r" % self.lines())
            time.sleep(0.02)
        check("owner" in self.lines(), "the clipboard owner did not take the clipboard")

    def lines(self):
        with open(self.log.name, "rb") as f:
            return f.read().decode("utf-8", "replace").splitlines()

    def requests(self, target):
        return self.lines().count("request " + target)

    def lost(self):
        return "lost" in self.lines()

    def hurry(self):
        """An owner started with --incr sends the rest of every transfer without pauses."""
        self.process.send_signal(signal.SIGUSR1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.files, ignore_errors=True)


@case
def only_plain_text_counts_as_text():
    decomposed = "Cafe\u0301 nai\u0308ve".encode()
    composed = "Caf\u00e9 na\u00efve".encode()
    wide = "Cafe\u0301 \u65e5\u672c \u03a9mega".encode()
    wide_composed = unicodedata.normalize("NFC", wide.decode()).encode()
    cases = [
        # (what, targets the owner offers, plain text target asked for, text after the press: None
        # when the clipboard must stay with its owner[, the owner's options])
        ("a list of files", [("text/uri-list", b"file:///tmp/a%CC%81\r\n")], None, None),
        ("an image", [("image/png", b"\x89PNG\r\n\x1a\n")], None, None),
        ("styled text alone", [("text/html", b"<p>" + decomposed + b"</p>")], None, None),
        ("styled text with its plain text", [("text/html", b"<p>" + decomposed + b"</p>"),
                                             ("UTF8_STRING", decomposed)], "UTF8_STRING", composed),
        ("UTF8_STRING alone", [("UTF8_STRING", decomposed)], "UTF8_STRING", composed),
        ("STRING alone, Latin-1", [("STRING", b"caf\xe9 na\xefve")], "STRING",
         "caf\u00e9 na\u00efve".encode()),
        ("text/plain;charset=utf-8 alone", [("text/plain;charset=utf-8", decomposed)],
         "text/plain;charset=utf-8", composed),
        ("text/plain;charset=UTF-8, in capitals", [("text/plain;charset=UTF-8", decomposed)],
         "text/plain;charset=UTF-8", composed),
        # STRING turns what lies beyond Latin-1 into "?".
        ("STRING listed ahead of UTF8_STRING", [("STRING", b"Cafe? ??"), ("UTF8_STRING", wide)],
         "UTF8_STRING", wide_composed),
        ("UTF8_STRING that ends in NUL", [("UTF8_STRING", decomposed + b"\0")], "UTF8_STRING", composed),
        ("UTF8_STRING listed but refused", [("STRING", b"caf\xe9")], "STRING", "caf\u00e9".encode(),
         ["--refuse", "UTF8_STRING"]),
        ("the TARGETS list typed TARGETS", [("UTF8_STRING", decomposed)], "UTF8_STRING", composed,
         ["--targets-typed-targets"]),
        # Older toolkits: the owner serves the text in COMPOUND_TEXT and TEXT, and a lossy STRING.
        ("COMPOUND_TEXT, TEXT and STRING",
         [("COMPOUND_TEXT", wide), ("TEXT", wide), ("STRING", b"Cafe? ?? ?mega")], "COMPOUND_TEXT",
         wide_composed),
        # A character set Xlib does not know: better no press than STRING's lossy copy.
        ("COMPOUND_TEXT without a UTF-8 form", [("COMPOUND_TEXT", b"x\x1b$(Z\x30\x21"), ("STRING", b"x?")],
         None, None, ["--compound-text-as-is"]),
    ]

    def body(nolv):
        nolv.start()
        keys = default_press_keys(nolv)
        problems = []
        for what, offered, target, expected, *options in cases:
            owner = ClipboardOwner(offered, options=options[0] if options else ())
            try:
                nolv.press(keys)
                if expected is None:
                    if owner.lost():
                        problems.append("%s: the clipboard was taken from its owner" % what)
                    continue
                if not owner.lost():
                    problems.append("%s: the clipboard was not rewritten" % what)
                elif clipboard() != (True, expected):
                    problems.append("%s: the clipboard became %r" % (what, clipboard()))
                # One transfer per press: the text is not fetched again for a copy of what was there.
                if owner.requests(target) != 1:
                    problems.append("%s: %s asked for %d times" % (what, target, owner.requests(target)))
            finally:
                owner.stop()
        check(not problems, "\n  ".join(problems))
        check(nolv.presses_done() == len(cases), "%d presses ended" % nolv.presses_done())
    with_nolv(body)


def said_on_stderr(log):
    """nolv's own lines on stderr other than its trace (Qt's warnings are not counted)."""
    return [line for line in log.splitlines()
            if line.startswith("nolv: ") and not re.match(r"nolv: \[[0-9.]+\] ", line)]


def dimmed_ms(log):
    """How long the last press kept the display dimmed between its two fades."""
    return float(re.findall(r"\[([0-9.]+)\] fade from 850 to 1000 begins", log)[-1]) - \
        float(re.findall(r"\[([0-9.]+)\] fade to 850 ends", log)[-1])


@case
def owner_that_never_answers_dims_for_one_timeout():
    # Each text target would cost a wait of its own if the owner were asked again after one ran out.
    offered = [("UTF8_STRING", b"e\xcc\x81"), ("text/plain;charset=utf-8", b"e\xcc\x81"), ("STRING", b"e")]
    for what, option in (("never answers", "--silent"),
                         ("answers TARGETS, then stalls", "--silent-after-targets")):
        def body(nolv, option=option, what=what):
            nolv.start()
            keys = default_press_keys(nolv)
            owner = ClipboardOwner(offered, options=[option])
            try:
                nolv.press(keys)
                check(not owner.lost(), "the clipboard was taken from its owner")
            finally:
                owner.stop()
            log = nolv.log_text()
            dimmed = dimmed_ms(log)
            FIGURES["dimmed by an owner that %s" % what] = "%.0f ms" % dimmed
            # Nolv waits 5 s for an owner; a second wait would keep the display dimmed 10 s.
            check(dimmed < 7500, "the display stayed dimmed %.0f ms" % dimmed)
            check(len(said_on_stderr(log)) == 1, "nolv said %r" % said_on_stderr(log))
            check(nolv.alive(), "nolv ended")
        try:
            with_nolv(body)
        except Failure as failure:
            raise Failure("an owner that %s: %s" % (what, failure))


def trickled_text():
    """240 KB of decomposed text, for an owner that sends it 4 KB every 1.5 s: 90 s in all."""
    unit = "Cafe\u0301 nai\u0308ve \u65e5\u672c\n".encode()
    return unit * ((240 << 10) // len(unit))


TRICKLE = ["--incr", "4096", "1500"]


@case
def owner_that_trickles_dims_for_the_read_limit():
    def body(nolv):
        set_identity_gamma()
        nolv.start()
        keys = default_press_keys(nolv)
        original = trickled_text()
        owner = ClipboardOwner([("UTF8_STRING", original)], options=TRICKLE)
        try:
            # Each chunk comes well within the 5 s wait: only the limit of the whole read ends it.
            nolv.press(keys, expect_done=False)
            nolv.wait_for(r"fade to 1000 ends", timeout=45.0)
            check(not owner.lost(), "the clipboard was taken from its owner")
            owner.hurry()
            check(clipboard() == (True, original), "the owner no longer serves its text")
        finally:
            owner.stop()
        log = nolv.log_text()
        dimmed = dimmed_ms(log)
        FIGURES["dimmed by an owner that sends 4 KB every 1.5 s"] = "%.0f ms" % dimmed
        check(25000 < dimmed < 31500, "the display stayed dimmed %.0f ms" % dimmed)
        check(len(said_on_stderr(log)) == 1, "nolv said %r" % said_on_stderr(log))
        check(brightness() == 1.0, "gamma left at %s" % brightness())
        check(nolv.alive(), "nolv ended")
    with_nolv(body)


@case
def ten_megabytes_of_text():
    with_nolv(lambda nolv: press_on_corpus(nolv, 10 << 20, "10 MB"))


def press_figures(log, label):
    """The last press's times from nolv's trace: the whole press between the fades, each clipboard
    transfer, and what lies between reading and writing (normalisation and the warning tests)."""
    marks = list(re.finditer(r"\[([0-9.]+)\] (fade to 850 ends|fade from 850 to 1000 begins|"
                             r"clipboard (read|written) \d+ bytes in ([0-9.]+) ms)", log))
    starts = [i for i, mark in enumerate(marks) if mark.group(2) == "fade to 850 ends"]
    if not starts:
        return
    press = marks[starts[-1]:]
    ends = [mark for mark in press if mark.group(2).startswith("fade from 850")]
    reads = [mark for mark in press if mark.group(3) == "read"]
    writes = [mark for mark in press if mark.group(3) == "written"]
    if not ends or not reads or not writes:
        return
    FIGURES["press on %s, fades excluded" % label] = "%.1f ms" % (float(ends[0].group(1)) -
                                                                  float(press[0].group(1)))
    FIGURES["  %s: clipboard read(s)" % label] = " + ".join("%.1f ms" % float(mark.group(4)) for mark in reads)
    # Each trace line is stamped when its transfer ends.
    write_started = float(writes[0].group(1)) - float(writes[0].group(4))
    between = write_started - float(reads[0].group(1)) - sum(float(mark.group(4)) for mark in reads[1:])
    FIGURES["  %s: normalisation and warning tests" % label] = "%.1f ms" % between
    FIGURES["  %s: clipboard write" % label] = "%.1f ms" % float(writes[0].group(4))


@case
def super_held_at_launch_deletes_the_preferences_file():
    def body(nolv):
        nolv.write_prefs({"IsWarning": False, "FKey": "F5", "Modifiers": "shift"})
        xdotool("keydown", "super")
        try:
            nolv.start()
            label, _, _ = nolv.registered()
        finally:
            xdotool("keyup", "super")
        check(not os.path.exists(nolv.prefs_file), "preferences file still there")
        check(label == "Super+F14", "hotkey after the reset: %s" % label)
    with_nolv(body)


@case
def settings_window_changes_the_hotkey():
    def body(nolv):
        nolv.start()
        old_keys = default_press_keys(nolv)
        # A second start does not run a second Nolv; with --preferences it opens the settings window.
        second = run([NOLV, "--preferences"], timeout=15, env=nolv.env())
        check(second.returncode == 0, "second start ended with %d" % second.returncode)
        check(b"already running" in second.stderr, "second start said: %r" % second.stderr)
        window = find_window("Nolv - Preferences")
        check(window is not None, "settings window did not open:\n" + nolv.log_text())
        # Focus starts on Save: Cancel, the warning box (untick), command (untick), option, control,
        # shift (tick), the function key (F1, then four rows down: F5); Return is Save.
        press_keys(window, "Tab", "Tab", "space", "Tab", "space", "Tab", "Tab", "Tab", "space", "Tab",
                   "Home", "Down", "Down", "Down", "Down")
        time.sleep(0.3)
        xdotool("key", "Return")
        deadline = time.monotonic() + 10
        while not os.path.exists(nolv.prefs_file) and time.monotonic() < deadline:
            time.sleep(0.1)
        with open(nolv.prefs_file) as f:
            saved = json.load(f)
        check(saved == {"IsWarning": False, "FKey": "F5", "Modifiers": "shift"}, "saved %r" % saved)
        check(find_window("Nolv - Preferences", timeout=1) is None, "settings window still open")
        nolv.wait_for(r"hotkey Shift\+F5 registered")
        set_clipboard("Cafe\u0301".encode())
        before = nolv.presses_done()
        xdotool("key", old_keys)
        time.sleep(1.5)
        check(nolv.presses_done() == before and clipboard() == (True, "Cafe\u0301".encode()),
              "the old hotkey still works")
        nolv.press("shift+F5")
        check(clipboard() == (True, "Caf\u00e9".encode()), "the new hotkey did not work")
    with_nolv(body)


@case
def hotkey_taken_by_another_application():
    def body(first):
        first.start()
        keys = default_press_keys(first)
        # Another client holds Super+F14 (a second Nolv, told to run anyway under its own name).
        second = Nolv(instance=INSTANCE + "-other")
        try:
            second.start()
            second.wait_for(r"already taken by another application")
            time.sleep(0.5)
            check(second.alive(), "the refused Nolv ended")
            set_clipboard("e\u0301".encode())
            first.press(keys)
            check(clipboard() == (True, "\u00e9".encode()), "the holder's hotkey stopped working")
        finally:
            status = second.stop()
        check(status == 128 + signal.SIGTERM, "refused Nolv ended with %s" % status)
    with_nolv(body)


@case
def one_nolv_per_display_however_it_is_spelled():
    match = re.fullmatch(r":(\d+)(\.\d+)?", os.environ.get("DISPLAY", ""))
    check(match is not None, "the case needs a local DISPLAY such as :1, not %r" % os.environ.get("DISPLAY"))
    number = match.group(1)

    def body(first):
        first.start()
        first.registered()
        for spelling in ("unix:" + number, ":%s.0" % number, "unix:%s.0" % number):
            second = Nolv(instance=None, display=spelling)
            try:
                result = run([NOLV], timeout=15, env=second.env())
            except subprocess.TimeoutExpired:
                raise Failure("a second Nolv with DISPLAY=%s kept running" % spelling)
            finally:
                shutil.rmtree(second.home, ignore_errors=True)
            check(result.returncode == 0 and b"already running" in result.stderr,
                  "second Nolv with DISPLAY=%s ended with %d: %r" % (spelling, result.returncode,
                                                                     result.stderr))
        check(first.alive(), "the first Nolv ended")
    with_nolv(body, instance=None, display=":" + number)


def key_repeat():
    """(delay ms, rate per s) of the server's key repeat, as xset reports it."""
    text = run(["xset", "q"]).stdout.decode()
    match = re.search(r"auto repeat delay:\s*(\d+)\s+repeat rate:\s*(\d+)", text)
    return (match.group(1), match.group(2)) if match else None


@case
def held_hotkey_presses_once():
    def body(nolv):
        nolv.start()
        keys = default_press_keys(nolv)
        key = keys.split("+")[-1]
        presses = lambda: len(re.findall(r"hotkey pressed", nolv.log_text()))  # noqa: E731
        set_clipboard("e\u0301".encode())
        saved = key_repeat()
        run(["xset", "r", "on"])
        run(["xset", "r", "rate", "200", "30"])
        try:
            # Held well past the repeat delay: the server repeats the key about 40 times.
            xdotool("keydown", "super", "keydown", key)
            time.sleep(1.5)
            xdotool("keyup", key, "keyup", "super")
        finally:
            if saved:
                run(["xset", "r", "rate", *saved])
        nolv.wait_for(r"fade to 1000 ends", timeout=PRESS_TIMEOUT)
        # The repeats that queued up during the press are read now; none may start another.
        time.sleep(1.0)
        check(presses() == 1 and nolv.presses_done() == 1,
              "a 1.5 s hold gave %d presses:\n%s" % (presses(), nolv.log_text()))
        check(clipboard() == (True, "\u00e9".encode()), "clipboard after the hold: %r" % (clipboard(),))
        # Let go, the next press is a press of its own.
        nolv.press(keys)
        check(presses() == 2, "the press after the hold did not fire")
    with_nolv(body)


def press_during_a_press(nolv, moment):
    """Presses again while the first press is at `moment` ("fade-down" or "alert open"): the second
    press is dropped, neither run inside the first nor after it; the press after that runs."""
    nolv.start()
    keys = default_press_keys(nolv)
    fades = lambda: re.findall(r"fade from \d+ to \d+ begins", nolv.log_text())  # noqa: E731
    # Warnings are on by default: x + U+0301 brings the alert, e + U+0301 is written back composed.
    first = ("x\u0301" if moment == "alert open" else "e\u0301").encode()
    set_clipboard(first)
    xdotool("key", keys)
    if moment == "alert open":
        alert = find_window("Nolv")
        check(alert is not None, "no alert window appeared:\n" + nolv.log_text())
        nolv.wait_for(r"fade to 850 ends")
        second = "e\u0301".encode()
        set_clipboard(second)
        xdotool("key", keys)
        nolv.wait_for(r"hotkey pressed", count=2)
        # Longer than a fade: a press that ran would have faded and written by now.
        time.sleep(2.0)
        check(len(fades()) == 1, "the second press ran inside the alert:\n" + nolv.log_text())
        dimmed = brightness()
        check(dimmed is not None and dimmed < 0.9, "display not dimmed while the alert is open: %s" % dimmed)
        check(clipboard() == (True, second), "clipboard changed while the alert is open: %r" % (clipboard(),))
        alerts = run(["xdotool", "search", "--onlyvisible", "--name", "^Nolv$"]).stdout.split()
        check(len(alerts) == 1, "%d alerts are open" % len(alerts))
        press_keys(alert, "Return")
        nolv.wait_for(r"fade to 1000 ends", timeout=PRESS_TIMEOUT)
    else:
        nolv.wait_for(r"fade from 1000 to 850 begins")
        xdotool("key", keys)
        nolv.wait_for(r"fade to 1000 ends", timeout=PRESS_TIMEOUT)
        nolv.wait_for(r"hotkey pressed", count=2)
        check(clipboard() == (True, "\u00e9".encode()), "clipboard after the press: %r" % (clipboard(),))
    # Whatever was read late has been read by now; nothing more may run.
    time.sleep(1.0)
    check(fades() == ["fade from 1000 to 850 begins", "fade from 850 to 1000 begins"],
          "the second press ran:\n" + nolv.log_text())
    check(find_window("Nolv", timeout=0.5) is None, "an alert is open after the press")
    check(brightness() == 1.0, "display not back at full intensity: %s" % brightness())
    set_clipboard("a\u0301".encode())
    nolv.press(keys)
    check(clipboard() == (True, "\u00e1".encode()), "the press after: clipboard %r" % (clipboard(),))


@case
def a_press_during_a_press_is_dropped():
    for moment in ("fade-down", "alert open"):
        try:
            with_nolv(lambda nolv: press_during_a_press(nolv, moment))  # noqa: B023
        except Failure as failure:
            raise Failure("at the %s: %s" % (moment, failure))


@case
def sigterm_during_a_press_restores_the_gamma():
    def body(nolv):
        set_identity_gamma()
        nolv.start()
        keys = default_press_keys(nolv)
        set_clipboard(b"text")
        xdotool("key", keys)
        nolv.wait_for(r"fade from 1000 to 850 begins")
        time.sleep(0.4)
        dimmed = brightness()
        check(dimmed is not None and dimmed < 1.0, "display not dimming: %s" % dimmed)
        nolv.process.send_signal(signal.SIGTERM)
        status = nolv.process.wait(timeout=10)
        check(status == 128 + signal.SIGTERM, "exit status %s" % status)
        check(brightness() == 1.0, "gamma left at %s" % brightness())
        gamma = re.search(r"Gamma:\s*(\S+)", run(["xrandr", "--verbose"]).stdout.decode())
        check(gamma and gamma.group(1) == "1.0:1.0:1.0", "gamma left at %s" % (gamma and gamma.group(1)))
    with_nolv(body)


def signal_during_a_press(signo, moment):
    """Sends `signo` while a press is at `moment`: "fade-down", "alert open" or "trickling read" (1 s
    into the read of an owner that sends its text a little at a time)."""
    nolv = Nolv()
    owner = None
    try:
        set_identity_gamma()
        nolv.start()
        keys = default_press_keys(nolv)
        # Warnings are on by default: q + U+0301 brings the alert, Cafe + U+0301 would be written back.
        if moment == "trickling read":
            original = trickled_text()
            owner = ClipboardOwner([("UTF8_STRING", original)], options=TRICKLE)
        else:
            original = ("q\u0301" if moment == "alert open" else "Cafe\u0301").encode()
            set_clipboard(original)
        xdotool("key", keys)
        if moment == "alert open":
            check(find_window("Nolv") is not None, "no alert window appeared:\n" + nolv.log_text())
        elif moment == "trickling read":
            deadline = time.monotonic() + 10
            while owner.requests("UTF8_STRING") == 0:
                check(time.monotonic() < deadline, "nolv did not ask for the text")
                time.sleep(0.02)
            time.sleep(1.0)
        else:
            nolv.wait_for(r"fade from 1000 to 850 begins")
            time.sleep(0.4)
        dimmed = brightness()
        check(dimmed is not None and dimmed < 1.0, "display not dimmed: %s" % dimmed)
        signalled_at = len(nolv.log_text())
        sent = time.monotonic()
        nolv.process.send_signal(signo)
        try:
            status = nolv.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Failure("nolv still runs 10 s after the signal")
        took = time.monotonic() - sent
        if moment == "trickling read":
            FIGURES["%s 1 s into a trickling read, to exit" % signal.Signals(signo).name] = "%.0f ms" % (took * 1e3)
        check(took < 1.0, "nolv ended %.1f s after the signal" % took)
        check(status == 128 + signo, "exit status %s" % status)
        after = nolv.log_text()[signalled_at:]
        check("clipboard" not in after and "unhandled" not in after,
              "the press went on after the signal:\n" + after)
        # The owner still has the clipboard: had Nolv taken it, it would have gone with Nolv.
        if owner is not None:
            check(not owner.lost(), "the clipboard was taken from its owner")
            owner.hurry()
        check(clipboard() == (True, original), ("clipboard after the signal: %r" % (clipboard(),))[:300])
        check(brightness() == 1.0, "gamma left at %s" % brightness())
    finally:
        nolv.stop()
        if owner is not None:
            owner.stop()


@case
def a_signal_during_a_press_leaves_the_clipboard_to_its_owner():
    for signo, moment in ((signal.SIGTERM, "fade-down"), (signal.SIGINT, "fade-down"),
                          (signal.SIGHUP, "fade-down"), (signal.SIGTERM, "alert open"),
                          (signal.SIGTERM, "trickling read"), (signal.SIGINT, "trickling read"),
                          (signal.SIGHUP, "trickling read")):
        try:
            signal_during_a_press(signo, moment)
        except Failure as failure:
            raise Failure("%s at the %s: %s" % (signal.Signals(signo).name, moment, failure))


class PrivateXServer:
    """An Xvfb of the case's own, which the case may kill; DISPLAY names it meanwhile. Xvfb picks a
    free display number itself (-displayfd), so that no other server is ever touched."""

    def __enter__(self):
        self.saved_display = os.environ.get("DISPLAY")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1024x768x24",
             "+extension", "RANDR"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read_end], [], [], 0.5)
            chunk = os.read(read_end, 16) if ready else b""
            if ready and not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip().isdigit():
            self.kill()
            raise Failure("the private Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number.strip().decode()
        return self

    def kill(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def __exit__(self, *exc):
        self.kill()
        if self.saved_display is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.saved_display


def display_lost(moment):
    """Kills the X server while Nolv is at `moment`."""
    with PrivateXServer() as server:
        nolv = Nolv(args=["--preferences"] if moment == "settings window open" else [])
        try:
            nolv.start()
            keys = default_press_keys(nolv)
            if moment == "mid-fade":
                set_clipboard("Cafe\u0301".encode())
                xdotool("key", keys)
                nolv.wait_for(r"fade from 1000 to 850 begins")
                time.sleep(0.5)
            elif moment == "alert open":
                set_clipboard("q\u0301".encode())
                xdotool("key", keys)
                check(find_window("Nolv") is not None, "no alert window appeared")
            elif moment == "settings window open":
                check(find_window("Nolv - Preferences") is not None, "no settings window appeared")
            lost_at = len(nolv.log_text())
            server.kill()
            try:
                status = nolv.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                raise Failure("nolv still runs without its X server")
            said = [line for line in nolv.log_text()[lost_at:].splitlines()
                    if not re.match(r"nolv: \[[0-9.]+\] ", line)]
            check(status == 1, "exit status %s; nolv said %r" % (status, said))
            check(len(said) == 1 and "X server" in said[0], "nolv said %r" % said)
        finally:
            nolv.stop()


@case
def losing_the_x_server_ends_nolv_with_one_line():
    for moment in ("idle", "mid-fade", "alert open", "settings window open"):
        try:
            display_lost(moment)
        except Failure as failure:
            raise Failure("%s: %s" % (moment, failure))


@case
def qt_log_lines_do_not_end_nolv():
    """Qt's log lines pass through Nolv's watch for a lost X server: while the server is there they
    are only printed, and presses and the end by SIGTERM go on as usual."""
    def body(nolv):
        plain_env = nolv.env
        nolv.env = lambda: dict(plain_env(), QT_LOGGING_RULES="qt.qpa.*=true")
        nolv.start()
        keys = default_press_keys(nolv)
        set_clipboard("Cafe\u0301".encode())
        nolv.press(keys)
        check(clipboard() == (True, "Caf\u00e9".encode()),
              "clipboard after the press: %r" % (clipboard(),))
        check(nolv.alive(), "nolv ended:\n" + nolv.log_text())
        check(re.search(r"^qt\.qpa\.", nolv.log_text(), re.M), "Qt logged nothing:\n" + nolv.log_text())
        check("X server" not in nolv.log_text(), "nolv said it lost the X server:\n" + nolv.log_text())
    with_nolv(body)


@case
def startup_time():
    def body(nolv):
        nolv.start()
        _, _, registered_at = nolv.registered()
        FIGURES["start-up to hotkey registered"] = "%.0f ms" % (registered_at - nolv.started_at * 1000.0)
    with_nolv(body)


def nfc_safety_alone():
    """NFC_Safety alone on 1 MB of the same kind of text, from the benchmark program if it was built."""
    bench = os.environ.get("NOLV_BENCH_PRESS") or os.path.join(os.path.dirname(NOLV), "..", "bench",
                                                                  "bench_press")
    if not os.path.exists(bench):
        return
    result = run([bench, "--benchmark_filter=(NFCSafety|PressWarningsOn)/1048576",
                  "--benchmark_color=false"], timeout=300)
    output = re.sub(r"\x1b\[[0-9;]*m", "", result.stdout.decode())
    for name, label in (("NFCSafety", "NFC_Safety alone on 1 MB (bench_press)"),
                        ("PressWarningsOn", "headless press on 1 MB (bench_press)")):
        match = re.search(name + r"/1048576\s+([0-9.]+) ms", output)
        if match:
            FIGURES[label] = "%s ms" % match.group(1)


def main():
    for tool in ("xclip", "xdotool", "xrandr", "xmodmap"):
        if shutil.which(tool) is None:
            print("e2e: %s is missing (scripts/install-deps.sh installs it)" % tool, file=sys.stderr)
            return 1
    if not os.access(NOLV, os.X_OK):
        print("e2e: no nolv binary at %s" % NOLV, file=sys.stderr)
        return 1
    set_identity_gamma()
    failed = []
    for function in CASES:
        if ONLY and function.__name__ not in ONLY:
            continue
        started = time.monotonic()
        try:
            function()
            print("ok    %-55s %5.1f s" % (function.__name__, time.monotonic() - started), flush=True)
        except Exception as error:  # noqa: BLE001 - every failure is reported, the others still run
            failed.append(function.__name__)
            print("FAIL  %s: %s" % (function.__name__, error), flush=True)
    if not ONLY or "one_megabyte_of_text" in ONLY:
        nfc_safety_alone()
    if FIGURES:
        print("\nFigures of this run (Xvfb %s):" % os.environ.get("DISPLAY", ""))
        for name, value in FIGURES.items():
            print("  %-45s %s" % (name, value))
    if failed:
        print("\n%d of the cases failed: %s" % (len(failed), ", ".join(failed)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

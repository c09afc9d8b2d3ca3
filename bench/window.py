#!/usr/bin/env python3
"""Measures Zorad in a real window under Xvfb, with Mesa drawing on the processor.

    bench/window.py [build/release/bin/zorad]

It times the launch to the main menu and a level load, counts the tick rate over a minute of play, and reads the
peak resident memory and the processor time of the game from /proc. The game's debug log marks the moments."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

WINDOW = (1200, 720)
SCREEN = (800, 480)
START_BUTTON = (610, 160)  # The main menu's start button, in screen points with y up.
LAUNCHES = 3
PLAY_SECONDS = 60
STANDING_SECONDS = 20
TICKS_PER_SECOND = 40


class Display:
    def __init__(self):
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WINDOW[0]}x{WINDOW[1]}x24", "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self.process.stdout.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


class Game:
    """The game with a save folder of its own; every line of its log is stamped with the moment it came."""

    def __init__(self, program, display, save_folder):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("SDL_VIDEODRIVER", None)
        self.started = time.monotonic()
        self.process = subprocess.Popen([program, "--verbose", "--save-dir", save_folder], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
        self.display = display
        self.lines = []
        self.condition = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stderr:
            with self.condition:
                self.lines.append((time.monotonic(), line.rstrip("\n")))
                self.condition.notify_all()

    def wait_for(self, pattern, after=0.0, timeout=120):
        """The moment and the match of the first line after `after` that matches."""
        deadline = time.monotonic() + timeout
        regex = re.compile(pattern)
        with self.condition:
            while True:
                for moment, line in self.lines:
                    match = regex.search(line)
                    if moment > after and match:
                        return moment, match
                left = deadline - time.monotonic()
                if left <= 0 or self.process.poll() is not None:
                    raise RuntimeError(f"the game never logged /{pattern}/")
                self.condition.wait(left)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=self.display), check=True,
                       stdout=subprocess.DEVNULL)

    def click(self, point):
        scale = WINDOW[0] / SCREEN[0]
        x, y = round(point[0] * scale), round(WINDOW[1] - point[1] * scale)
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--name", "Zorad"], capture_output=True, text=True,
                               env=dict(os.environ, DISPLAY=self.display), check=True)
        return found.stdout.split()[0]

    def status(self, field):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024  # MiB
        return 0

    def processor_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def processor_share(self, seconds):
        before, start = self.processor_seconds(), time.monotonic()
        time.sleep(seconds)
        return (self.processor_seconds() - before) / (time.monotonic() - start)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def tick_rate(game, seconds):
    """Ticks a second between two of the game's count lines about `seconds` apart."""
    first_moment, first = game.wait_for(r": (\d+) ticks$", after=time.monotonic())
    last_moment, last = game.wait_for(r": (\d+) ticks$", after=first_moment + seconds - 5, timeout=seconds + 60)
    return (int(last[1]) - int(first[1])) / (last_moment - first_moment)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "build/release/bin/zorad"
    display = Display()
    results = {}
    try:
        launches = []
        for _ in range(LAUNCHES):
            with tempfile.TemporaryDirectory() as saves:
                game = Game(program, display.name, saves)
                moment, _ = game.wait_for(r"the main menu is up")
                launches.append(moment - game.started)
                game.stop()
        results["launch to the main menu, s"] = statistics.median(launches)

        with tempfile.TemporaryDirectory() as saves:
            game = Game(program, display.name, saves)
            game.window()
            menu, _ = game.wait_for(r"the main menu is up")
            time.sleep(1)
            game.click(START_BUTTON)
            begun, _ = game.wait_for(r"loading level (\d+)", after=menu)
            loaded, _ = game.wait_for(r"level \d+ is loaded", after=begun)
            results["a level load, s"] = loaded - begun
            results["peak resident memory after the load, MiB"] = game.status("VmHWM")

            # Play: walk right and strike, as the tutorial asks.
            game.xdotool("keydown", "d")
            results["tick rate over a minute of play, per s"] = tick_rate(game, PLAY_SECONDS)
            game.xdotool("keyup", "d")
            results["peak resident memory after a minute, MiB"] = game.status("VmHWM")
            results["processor use standing, share of a core"] = game.processor_share(STANDING_SECONDS)
            game.xdotool("windowminimize", game.window())
            time.sleep(2)
            results["processor use minimised, share of a core"] = game.processor_share(STANDING_SECONDS)
            game.stop()
    finally:
        display.close()

    for what, value in results.items():
        print(f"{what}: {value:.3f}")


if __name__ == "__main__":
    main()

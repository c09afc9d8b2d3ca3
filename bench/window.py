#!/usr/bin/env python3
"""Measures Zorad in a real window under Xvfb, with Mesa drawing on the processor.

    bench/window.py [--memory] [--loads N] [--smaps DIR] [build/release/bin/zorad]
    bench/window.py --town N [build/release/bin/zorad]

It times the launch to the main menu and a level load, counts the tick rate over a minute of play, and reads the
peak resident memory (resetting the peak once in town) and the processor time of the game from /proc. The game's log
marks the moments: the main menu, the start and the end of each level load, and every minute of ticks. It needs
python3, Xvfb and xdotool, and zorad-bench beside the game, which saves a hero in town to start from.
`--memory` measures only the memory: no launches, no processor use, no minute of play. `--smaps DIR` writes the
game's /proc/PID/smaps into DIR after the first load into town and after each tenth trip back into it. With `--town N`
it only enters the town and measures the processor use standing there, N times over."""

import argparse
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
# Places in the window, in its pixels.
CLOSE_WELCOME = (1150, 107)  # The welfare centre that greets each day's first launch.
START = (915, 480)  # The main menu's start button.
FIRST_HERO = (240, 640)
ENTER = (1017, 637)
SAVE_AND_LEAVE = (600, 415)  # In the pause menu.
CONFIRM = (742, 477)
LAUNCHES = 3
LEVEL_LOADS = 50
PLAY_SECONDS = 60
STANDING_SECONDS = 20
SETTLING_SECONDS = 2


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
        self.log = os.path.join(save_folder, "zorad.log")
        if os.path.exists(self.log):
            os.remove(self.log)
        self.process = subprocess.Popen([program, "--save-dir", save_folder], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.display = display
        self.lines = []
        self.condition = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        """Follows the log file, which the game flushes line by line. The debug log would slow the game down."""
        while not os.path.exists(self.log):
            time.sleep(0.005)
        with open(self.log, errors="replace") as log:
            while self.process.poll() is None:
                line = log.readline()
                if not line.endswith("\n"):
                    log.seek(log.tell() - len(line.encode()))
                    time.sleep(0.005)
                    continue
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

    def click(self, point, settle=SETTLING_SECONDS):
        self.xdotool("mousemove", str(point[0]), str(point[1]), "click", "1")
        time.sleep(settle)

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

    def reset_peak(self):
        """From now on VmHWM is the peak since this moment."""
        with open(f"/proc/{self.process.pid}/clear_refs", "w") as clear:
            clear.write("5")

    def processor_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def processor_share(self, seconds):
        before, start = self.processor_seconds(), time.monotonic()
        time.sleep(seconds)
        return (self.processor_seconds() - before) / (time.monotonic() - start)

    def save_smaps(self, path):
        shutil.copyfile(f"/proc/{self.process.pid}/smaps", path)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def tick_rate(game, seconds):
    """Ticks a second between two of the game's count lines, which come every `seconds` at the full rate."""
    first_moment, first = game.wait_for(r": (\d+) ticks since the boot$", after=time.monotonic(), timeout=3 * seconds)
    last_moment, last = game.wait_for(r": (\d+) ticks since the boot$", after=first_moment + seconds / 2,
                                      timeout=3 * seconds)
    return (int(last[1]) - int(first[1])) / (last_moment - first_moment)


def enter_town(game, after):
    """From the main menu or the hero list to town: the seconds from the start of the load to its end."""
    game.click(FIRST_HERO)
    game.click(ENTER, settle=0)
    begun, _ = game.wait_for(r"loading level 0$", after=after)
    loaded, _ = game.wait_for(r"level 0 is loaded$", after=begun)
    time.sleep(SETTLING_SECONDS)
    return loaded - begun, loaded


def play(game, done):
    """Walks to and fro in the middle of the town and strikes, as a player would, until `done` is set."""
    keys = ["d", "a"]
    while not done.is_set():
        game.xdotool("keydown", keys[0])
        for _ in range(4):
            game.xdotool("key", "j")
            time.sleep(0.4)
        game.xdotool("keyup", keys[0])
        keys.reverse()


def enter_saved_town(program, display, saves):
    """Starts the game on a hero saved in town and enters it: the game, its window and when the load ended."""
    subprocess.run([bench_of(program), "--save-in-town", saves], check=True)
    game = Game(program, display.name, saves)
    window = game.window()
    menu, _ = game.wait_for(r"the main menu is up")
    time.sleep(2 * SETTLING_SECONDS)
    game.click(CLOSE_WELCOME)
    game.click(START)
    load, loaded = enter_town(game, menu)
    return game, window, load, loaded


def bench_of(program):
    return os.path.join(os.path.dirname(program), "zorad-bench")


def measure_town(program, times):
    """Only the processor use standing in town, `times` times over, each with the machine's load beside it."""
    display = Display()
    try:
        with tempfile.TemporaryDirectory() as saves:
            game, _, _, _ = enter_saved_town(program, display, saves)
            for _ in range(times):
                share = game.processor_share(STANDING_SECONDS)
                load = os.getloadavg()[0]
                print(f"processor use standing in town, share of a core: {share:.3f} (load {load:.1f})", flush=True)
            game.stop()
    finally:
        display.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", nargs="?", default="build/release/bin/zorad")
    parser.add_argument("--memory", action="store_true", help="measure only the memory")
    parser.add_argument("--loads", type=int, default=LEVEL_LOADS, help="trips to the main menu and back into town")
    parser.add_argument("--smaps", metavar="DIR", help="where to write the game's smaps after every tenth load")
    parser.add_argument("--town", type=int, metavar="N", help="only the processor use standing in town, N times")
    arguments = parser.parse_args()
    program = arguments.program
    if arguments.town:
        return measure_town(program, arguments.town)
    if arguments.smaps:
        os.makedirs(arguments.smaps, exist_ok=True)
    display = Display()
    results = {}
    try:
        launches = []
        for _ in range(0 if arguments.memory else LAUNCHES):
            with tempfile.TemporaryDirectory() as saves:
                game = Game(program, display.name, saves)
                moment, _ = game.wait_for(r"the main menu is up")
                launches.append(moment - game.started)
                game.stop()
        if launches:
            results["launch to the main menu, s (median)"] = statistics.median(launches)

        with tempfile.TemporaryDirectory() as saves:
            game, window, load, loaded = enter_saved_town(program, display, saves)
            results["a level load, s (the first)"] = load
            results["peak resident memory since the launch, in town, MiB"] = game.status("VmHWM")
            # What the main menu and the hero list held has gone by now.
            game.reset_peak()
            time.sleep(STANDING_SECONDS)
            results["peak resident memory in town, from its first frames, MiB"] = game.status("VmHWM")
            if arguments.smaps:
                game.save_smaps(os.path.join(arguments.smaps, "smaps.0"))

            loads, resident = [], [game.status("VmRSS")]
            for _ in range(arguments.loads):
                game.xdotool("key", "Escape")
                time.sleep(SETTLING_SECONDS)
                game.click(SAVE_AND_LEAVE)
                game.click(CONFIRM)
                load, loaded = enter_town(game, loaded)
                loads.append(load)
                resident.append(game.status("VmRSS"))
                print(f"load {len(loads)}: {load:.3f} s, {resident[-1]:.1f} MiB", file=sys.stderr, flush=True)
                if arguments.smaps and len(loads) % 10 == 0:
                    game.save_smaps(os.path.join(arguments.smaps, f"smaps.{len(loads)}"))
            count = len(loads)
            if loads:
                results[f"a level load, s (median of the next {count})"] = statistics.median(loads)
                results[f"a level load, s (slowest of the next {count})"] = max(loads)
            results[f"resident memory before the {count} loads, MiB"] = resident[0]
            if count >= 10:
                results["resident memory after 10 loads, MiB"] = resident[10]
            results[f"resident memory after {count} loads, MiB"] = resident[-1]
            results[f"peak resident memory over the {count} loads, the main menu and the hero list included, MiB"] = \
                game.status("VmHWM")
            if arguments.memory:
                game.stop()
                return
            results["processor use standing in town, share of a core"] = game.processor_share(STANDING_SECONDS)
            # With no window manager, unmapping is what minimising comes to.
            game.xdotool("windowunmap", window)
            time.sleep(SETTLING_SECONDS)
            results["processor use minimised, share of a core"] = game.processor_share(STANDING_SECONDS)
            game.xdotool("windowmap", window)
            time.sleep(SETTLING_SECONDS)
            # Back from the background, the game has paused itself.
            game.xdotool("key", "Escape")
            time.sleep(SETTLING_SECONDS)

            done = threading.Event()
            player = threading.Thread(target=play, args=(game, done))
            player.start()
            results["tick rate over a minute of play, per s"] = tick_rate(game, PLAY_SECONDS)
            done.set()
            player.join()
            time.sleep(SETTLING_SECONDS)

            game.stop()
    finally:
        display.close()
        for what, value in results.items():
            print(f"{what}: {value:.3f}")


if __name__ == "__main__":
    main()

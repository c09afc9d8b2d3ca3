#!/usr/bin/env python3
"""Measures Zorad beside two free 2D games, each standing still in a level, with Mesa drawing on the processor.

    bench/beside.py [--rounds N] [--also PROGRAM] [build/release/bin/zorad]

Flare (Debian's flare-game) and SuperTux (supertux) are installed with apt-get when they are missing; each runs with
its OpenGL renderer and with its SDL renderer on SDL's software renderer (SDL_RENDER_DRIVER=software, and for Flare
without hardware surfaces). In each round every program in turn gets a display of its own
under Xvfb at 1200 x 720, with LIBGL_ALWAYS_SOFTWARE=1 and no sound device, enters a level, settles, and stands
there for 20 s: its processor time from /proc over those 20 s, divided by them, and its peak resident memory
(VmHWM), once since the launch and once since the peak was reset on entering the level. The programs take turns
within each round, in a different order each round, so that the machine's other load falls on all of them alike.
`--also` measures another build of the game beside this one, as the build before a change. It needs python3, Xvfb,
xdotool and apt-get, and zorad-bench beside the game."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window  # noqa: E402

PACKAGES = {"flare-game": "/usr/games/flare", "supertux": "/usr/games/supertux2"}
SUPERTUX_LEVEL = "/usr/share/games/supertux2/levels/world1/welcome_antarctica.stl"
FLARE_LOADING_SECONDS = 15
SUPERTUX_LOADING_SECONDS = 10
SETTLING_SECONDS = 5
FLARE_SAVE = """name=Bench
permadeath=0
option=male,head_short,images/portraits/male01.png
class=Brute,Brute
xp=0
hpmp=100,100
build=2,1,1,1
campaign=empyrean_backstory
spawn=maps/arrival.txt,20,20
"""


def install():
    """Only what is missing, and only from the system's own package sources."""
    missing = [package for package, program in PACKAGES.items() if not os.path.exists(program)]
    if missing:
        print(f"installing {' '.join(missing)}", file=sys.stderr, flush=True)
        subprocess.run(["apt-get", "install", "-y", "--no-install-recommends", *missing], check=True,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"), stdout=subprocess.DEVNULL)


def software_environment(display, home, sdl_software=False):
    """Mesa on the processor; with `sdl_software`, SDL's own software renderer instead of its OpenGL one."""
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"), SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1")
    env.pop("WAYLAND_DISPLAY", None)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("SDL_RENDER_DRIVER", None)
    if sdl_software:
        env["SDL_RENDER_DRIVER"] = "software"
    return env


class Process:
    """Another game, read through /proc as `window.Game` reads ours."""

    def __init__(self, command, env):
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    status = window.Game.status
    reset_peak = window.Game.reset_peak
    processor_seconds = window.Game.processor_seconds
    processor_share = window.Game.processor_share
    stop = window.Game.stop


def start_flare(display, home, renderer):
    save = os.path.join(home, "data", "flare", "saves", "empyrean", "1")
    os.makedirs(save, exist_ok=True)
    with open(os.path.join(save, "avatar.txt"), "w") as avatar:
        avatar.write(FLARE_SAVE)
    config = os.path.join(home, "config", "flare")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "settings.txt"), "w") as settings:
        settings.write(f"move_type_dimissed=1\nfullscreen=0\nresolution_w={window.WINDOW[0]}\n"
                       f"resolution_h={window.WINDOW[1]}\nhwsurface={int(renderer != 'sdl')}\n")
    game = Process([PACKAGES["flare-game"], "--no-audio", "--load-slot=1", f"--renderer={renderer}"],
                   software_environment(display.name, home, renderer == "sdl"))
    time.sleep(FLARE_LOADING_SECONDS)
    return game


def start_supertux(display, home, renderer):
    game = Process([PACKAGES["supertux"], "--renderer", renderer, "--window", "--geometry",
                    f"{window.WINDOW[0]}x{window.WINDOW[1]}", "--disable-sound", "--disable-music", "--userdir",
                    os.path.join(home, "supertux"), SUPERTUX_LEVEL],
                   software_environment(display.name, home, renderer == "sdl"))
    time.sleep(SUPERTUX_LOADING_SECONDS)
    # The level's title waits for a key.
    subprocess.run(["xdotool", "mousemove", str(window.WINDOW[0] // 2), str(window.WINDOW[1] // 2), "key", "--delay",
                    "200", "Return", "space"], env=dict(os.environ, DISPLAY=display.name), check=True)
    return game


def start_zorad(program):
    def start(display, home):
        game, _, _, _ = window.enter_saved_town(program, display, home)
        return game
    return start


def measure(start):
    """Processor share, peak since the launch and peak in the level, in MiB, of one program standing in a level."""
    display = window.Display()
    try:
        with tempfile.TemporaryDirectory() as home:
            game = start(display, home)
            try:
                time.sleep(SETTLING_SECONDS)
                if game.process.poll() is not None:
                    raise RuntimeError("it ended before it was measured")
                since_launch = game.status("VmHWM")
                game.reset_peak()
                share = game.processor_share(window.STANDING_SECONDS)
                return share, max(since_launch, game.status("VmHWM")), game.status("VmHWM")
            finally:
                game.stop()
    finally:
        display.close()


def spread(values, digits):
    low, high = min(values), max(values)
    return f"{low:.{digits}f}" if round(low, digits) == round(high, digits) else f"{low:.{digits}f} to {high:.{digits}f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program", nargs="?", default="build/release/bin/zorad")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--also", metavar="PROGRAM", help="another build of the game, measured beside it")
    arguments = parser.parse_args()
    install()

    contenders = [("Zorad, standing in town", start_zorad(os.path.abspath(arguments.program)))]
    if arguments.also:
        contenders.append((f"Zorad, {arguments.also}, standing in town", start_zorad(os.path.abspath(arguments.also))))
    contenders += [
        ("Flare, OpenGL", lambda display, home: start_flare(display, home, "sdl_hardware")),
        ("Flare, software", lambda display, home: start_flare(display, home, "sdl")),
        ("SuperTux, OpenGL", lambda display, home: start_supertux(display, home, "opengl")),
        ("SuperTux, software", lambda display, home: start_supertux(display, home, "sdl")),
    ]
    results = {name: [] for name, _ in contenders}
    loads = []
    for round_number in range(arguments.rounds):
        shift = round_number % len(contenders)
        for name, start in contenders[shift:] + contenders[:shift]:
            loads.append(os.getloadavg()[0])
            share, peak, level_peak = measure(start)
            results[name].append((share, peak, level_peak))
            print(f"round {round_number + 1}, {name}: {share:.3f} of a core, peak {peak:.1f} MiB, "
                  f"{level_peak:.1f} MiB in the level (load {loads[-1]:.1f})", file=sys.stderr, flush=True)

    print(f"\n{arguments.rounds} rounds of {window.STANDING_SECONDS} s each, under a load of "
          f"{min(loads):.1f} to {max(loads):.1f} (median {statistics.median(loads):.1f}) on {os.cpu_count()} "
          "processors\n")
    print("| | processor, share of one core | peak memory in the level, MiB | peak memory since the launch, MiB |")
    print("|---|---|---|---|")
    for name, rows in results.items():
        shares, peaks, level_peaks = zip(*rows)
        print(f"| {name} | {spread(shares, 2)} | {spread(level_peaks, 0)} | {spread(peaks, 0)} |")


if __name__ == "__main__":
    main()

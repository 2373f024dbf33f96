#!/usr/bin/env python3
"""Records the replays that the tests play back (tests/data/replays/): a few autoplayed runs of
the shipped levels, headless, and one run in a real window with the real pointer (under Xvfb,
through record-window.sh). Run it, through `make replays`, when a change to the content or the
rules is meant to change how the levels play; the tests then hold the new behaviour.

    record.py [--binary GAME] [--out DIR] [--only NAME]
"""
import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# name: (start level position, or None for a new player; seed; autoplay skill; levels to play)
AUTOPLAYED = {
    "first-run": (None, 3, 0.8, 2),
    "level-05-perfect": (4, 21, 1.0, 1),
    "level-09-perfect": (8, 9, 1.0, 1),
    "level-12-careless": (11, 5, 0.3, 1),
}
WINDOW = "window-level-01"


def place(binary, data, level):
    """A new player's saved data, moved to the level at `level`."""
    subprocess.run([binary, "--headless", "--frames", "3", "--data-dir", str(data), "--log-level", "error"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    prefs = json.loads((data / "prefs.json").read_text())
    progress = json.loads(prefs["Progress"])
    progress["levelData"] = {"levelDataIndex": level, "levelLoopIndex": level + 1}
    progress["metaData"]["guideShowed"] = True
    prefs["Progress"] = json.dumps(progress, separators=(",", ":"))
    (data / "prefs.json").write_text(json.dumps(prefs, indent=2))
    (data / "replays").exists() and shutil.rmtree(data / "replays")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default=str(ROOT / "build/default/src/app/stylesprint"))
    p.add_argument("--out", default=str(ROOT / "tests/data/replays"))
    p.add_argument("--only", default="", help="record only this one")
    args = p.parse_args()
    binary = str(Path(args.binary).resolve())
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for name, (level, seed, skill, levels) in AUTOPLAYED.items():
        if args.only and args.only != name:
            continue
        with tempfile.TemporaryDirectory() as tmp:
            data = Path(tmp)
            if level is not None:
                place(binary, data, level)
            subprocess.run([binary, "--headless", "--autoplay", "--levels", str(levels), "--seed", str(seed),
                            "--autoplay-skill", str(skill), "--data-dir", str(data), "--log-level", "error",
                            "--record", str(out / f"{name}.replay")], check=True, stdout=subprocess.DEVNULL)
        print(f"replays: recorded {out / (name + '.replay')}")
    if not args.only or args.only == WINDOW:
        subprocess.run(["bash", str(ROOT / "tools/replays/record-window.sh"), binary, str(out / f"{WINDOW}.replay"), "3300"],
                       check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Balance report: autoplays every level of the level list many times at several skills and writes
what a designer needs to see whether a level is too hard or too easy.

Each run is a headless `stylesprint --autoplay` process that starts at one level (a saved progress
placed there) and plays a few levels on from it; every level it leaves is one sample, filed under
that level. Runs are spread over the machine's cores. Output, in --out:
  runs.csv      one row per level played (seed, skill, level, outcome, ratings, money, time, death)
  summary.csv   one row per level and skill: win rate, ratings (mean, spread), money, length, deaths
  report.md     the summary as tables, with the targets of two-road levels checked, and the charts
  *.png         the charts (matplotlib), linked from report.md
"""

import argparse
import concurrent.futures
import csv
import json
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

# Win-rate targets of a two-road level: skill -> (at least, at most).
TARGETS = {1.0: (0.95, None), 0.8: (0.70, None), 0.3: (None, 0.30)}

LINE = re.compile(r"^autoplay level: (.*)$")


def parse_args():
    root = Path(__file__).resolve().parents[2]
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default=str(root / "build/default/src/app/stylesprint"), help="the game")
    p.add_argument("--assets", default=str(root / "assets"), help="content root")
    p.add_argument("--out", default=str(root / "build/balance"), help="where the report goes")
    p.add_argument("--skills", default="0,0.3,0.6,0.8,1", help="autoplay skills, comma-separated")
    p.add_argument("--runs", type=int, default=8, help="runs per level and skill (each its own seed)")
    p.add_argument("--attempts", type=int, default=4, help="levels each run plays from its start level")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="processes at a time")
    p.add_argument("--levels", default="", help="only these level positions (0-based, comma-separated)")
    p.add_argument("--seed", type=int, default=1000, help="first seed; runs use consecutive seeds")
    p.add_argument("--no-charts", action="store_true", help="write no charts (no matplotlib needed)")
    p.add_argument("--doc", default="", help="also write the report page here, its charts linked from there")
    return p.parse_args()


def load_levels(assets):
    """The level list in play order: name, type and track of each level."""
    storage = json.loads((Path(assets) / "Gameplay/Level Builder/_LevelsStorage.json").read_text())
    levels = []
    for path in storage["levels"]:
        data = json.loads((Path(assets) / (path + ".json")).read_text())
        meta = data.get("metaData", {})
        levels.append({
            "name": Path(path).name,
            "type": meta.get("levelType", "Regular"),
            "track": meta.get("levelTrackType", "Single"),
            "chance": meta.get("AIChance", 0.0),
        })
    return levels


def two_road(level):
    return level["type"] == "Regular" and level["track"] == "Double"


def make_template(binary, assets, workdir):
    """A data folder with a new player's saved progress, made by the game itself."""
    template = Path(workdir) / "template"
    template.mkdir()
    subprocess.run([binary, "--headless", "--frames", "3", "--assets", assets, "--data-dir", str(template),
                    "--log-level", "error"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    prefs = json.loads((template / "prefs.json").read_text())
    if "Progress" not in prefs:
        sys.exit(f"balance: {template / 'prefs.json'}: Progress: the game saved no progress")
    return prefs


def run_one(job):
    """Plays one run; returns its samples (dicts) or raises with the game's own words."""
    binary, assets, prefs, level, skill, seed, attempts, workdir = job
    data = Path(workdir) / f"run-{level}-{skill}-{seed}"
    data.mkdir()
    progress = json.loads(prefs["Progress"])
    progress["levelData"] = {"levelDataIndex": level, "levelLoopIndex": level + 1}
    progress["metaData"]["guideShowed"] = True
    placed = dict(prefs)
    placed["Progress"] = json.dumps(progress, separators=(",", ":"))
    (data / "prefs.json").write_text(json.dumps(placed))
    out = subprocess.run([binary, "--headless", "--autoplay", "--levels", str(attempts), "--seed", str(seed),
                          "--autoplay-skill", str(skill), "--assets", assets, "--data-dir", str(data),
                          "--log-level", "error"], capture_output=True, text=True, timeout=600)
    shutil.rmtree(data, ignore_errors=True)
    if out.returncode != 0:
        raise RuntimeError(f"seed {seed}, level {level}, skill {skill}: exit {out.returncode}: {out.stderr[-400:]}")
    samples = []
    for line in out.stdout.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        fields = dict(item.split("=", 1) for item in m.group(1).split(" "))
        if fields["outcome"] == "home":
            continue
        samples.append({
            "seed": seed, "skill": skill, "start": level,
            "level": int(fields["index"]), "outcome": fields["outcome"],
            "heroine": float(fields["heroine"]), "rival": float(fields["rival"]),
            "money": float(fields["money"]), "seconds": float(fields["seconds"]),
            "death": "" if fields["death"] == "-" else fields["death"],
        })
    return samples


def mean_sd(values):
    if not values:
        return 0.0, 0.0
    return statistics.fmean(values), (statistics.pstdev(values) if len(values) > 1 else 0.0)


def summarise(levels, samples, skills):
    rows = []
    for index, level in enumerate(levels):
        for skill in skills:
            cell = [s for s in samples if s["level"] == index and s["skill"] == skill]
            if not cell:
                continue
            n = len(cell)
            heroine = mean_sd([s["heroine"] for s in cell])
            rival = mean_sd([s["rival"] for s in cell])
            causes = {}
            for s in cell:
                if s["death"]:
                    causes[s["death"]] = causes.get(s["death"], 0) + 1
            rows.append({
                "level": index + 1, "name": level["name"], "type": level["type"], "track": level["track"],
                "chance": level["chance"], "skill": skill, "samples": n,
                "win_rate": sum(s["outcome"] == "won" for s in cell) / n,
                "ties": sum(s["outcome"] == "lost" and s["heroine"] == s["rival"] for s in cell) / n,
                "heroine_mean": heroine[0], "heroine_sd": heroine[1],
                "rival_mean": rival[0], "rival_sd": rival[1],
                "money_mean": statistics.fmean(s["money"] for s in cell),
                "seconds_mean": statistics.fmean(s["seconds"] for s in cell),
                "death_rate": sum(s["outcome"] == "died" for s in cell) / n,
                "death_causes": "; ".join(f"{k} x{v}" for k, v in sorted(causes.items(), key=lambda kv: -kv[1])),
            })
    return rows


def target_misses(rows, levels):
    misses = []
    for r in rows:
        if not two_road(levels[r["level"] - 1]) or r["skill"] not in TARGETS:
            continue
        low, high = TARGETS[r["skill"]]
        if low is not None and r["win_rate"] < low:
            misses.append(f"{r['name']}: skill {r['skill']:g} wins {r['win_rate']:.0%}, wanted at least {low:.0%}")
        if high is not None and r["win_rate"] > high:
            misses.append(f"{r['name']}: skill {r['skill']:g} wins {r['win_rate']:.0%}, wanted at most {high:.0%}")
    return misses


def write_csv(path, rows):
    if not rows:
        return
    with open(path, "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=list(rows[0].keys()))
        w.writeheader()
        for r in rows:
            w.writerow({k: (f"{v:.4f}" if isinstance(v, float) else v) for k, v in r.items()})


def draw_charts(out, levels, rows, skills):
    try:
        import matplotlib
    except ImportError:
        sys.exit("balance: the charts need Debian's python3-matplotlib (make balance installs it), "
                 "run with /usr/bin/python3, or pass --no-charts")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    names = [f"{i + 1:02d}" for i in range(len(levels))]
    charts = []

    fig, ax = plt.subplots(figsize=(10, 4.5))
    width = 0.8 / max(1, len(skills))
    for j, skill in enumerate(skills):
        xs, ys = [], []
        for r in rows:
            if r["skill"] == skill:
                xs.append(r["level"] - 1 + (j - (len(skills) - 1) / 2) * width)
                ys.append(100 * r["win_rate"])
        ax.bar(xs, ys, width=width, label=f"skill {skill:g}")
    for i, level in enumerate(levels):
        if not two_road(level):
            ax.axvspan(i - 0.45, i + 0.45, color="0.92", zorder=0)
    ax.axhline(95, color="green", lw=0.8, ls="--")
    ax.axhline(70, color="orange", lw=0.8, ls="--")
    ax.axhline(30, color="red", lw=0.8, ls="--")
    ax.set_xticks(range(len(levels)), names)
    ax.set_xlabel("level (grey: one road, not raced)")
    ax.set_ylabel("win rate %")
    ax.set_ylim(0, 105)
    ax.legend(ncol=len(skills), fontsize=8, loc="upper center", bbox_to_anchor=(0.5, -0.16))
    ax.set_title("Win rate by level and skill (dashed: targets 95 % at 1, 70 % at 0.8, at most 30 % at 0.3)")
    fig.tight_layout()
    fig.savefig(Path(out) / "win_rate.png", dpi=90, bbox_inches="tight")
    plt.close(fig)
    charts.append(("Win rate", "win_rate.png"))

    fig, ax = plt.subplots(figsize=(10, 4.5))
    raced = [i for i, level in enumerate(levels) if two_road(level)]
    for skill in skills:
        pts = [r for r in rows if r["skill"] == skill and r["level"] - 1 in raced]
        ax.errorbar([r["level"] - 1 for r in pts], [r["heroine_mean"] for r in pts],
                    yerr=[r["heroine_sd"] for r in pts], fmt="o-", ms=3, capsize=2, label=f"heroine, skill {skill:g}")
    rival = [r for r in rows if r["skill"] == skills[-1] and r["level"] - 1 in raced]
    ax.errorbar([r["level"] - 1 for r in rival], [r["rival_mean"] for r in rival],
                yerr=[r["rival_sd"] for r in rival], fmt="s--", color="black", ms=4, capsize=2, label="rival")
    ax.set_xticks(range(len(levels)), names)
    ax.set_xlabel("level")
    ax.set_ylabel("rating (mean and spread)")
    ax.legend(fontsize=7, ncol=3, loc="lower left")
    ax.set_title("Ratings on the two-road levels")
    fig.tight_layout()
    fig.savefig(Path(out) / "ratings.png", dpi=90)
    plt.close(fig)
    charts.append(("Ratings", "ratings.png"))

    fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(10, 3.8))
    top = [r for r in rows if r["skill"] == skills[-1]]
    ax1.bar([r["level"] - 1 for r in top], [r["seconds_mean"] for r in top], color="tab:blue")
    ax1.set_xticks(range(len(levels)), names)
    ax1.set_ylabel("seconds running")
    ax1.set_title(f"Level length (skill {skills[-1]:g})")
    ax2.bar([r["level"] - 1 for r in top], [r["money_mean"] for r in top], color="tab:olive")
    ax2.set_xticks(range(len(levels)), names)
    ax2.set_ylabel("money per level")
    ax2.set_title(f"Money earned (skill {skills[-1]:g})")
    fig.tight_layout()
    fig.savefig(Path(out) / "length_money.png", dpi=90)
    plt.close(fig)
    charts.append(("Length and money", "length_money.png"))
    return charts


def write_report(path, levels, rows, skills, misses, charts, settings, chart_dir="."):
    lines = ["# Balance report", "",
             "Written by `make balance` (tools/balance/balance.py); the figures below are the shipped levels'. "
             "To refresh this page: `make balance ARGS=\"--out docs/balance --doc docs/balance.md\"`.",
             "",
             f"Autoplayed {settings}. A sample is one level left (won, lost on the rating or died).",
             "Targets on two-road levels: at least 95 % wins at skill 1, at least 70 % at 0.8, at most 30 % at 0.3.",
             ""]
    lines += ["Every two-road level is within the targets." if not misses else "Outside the targets:"]
    lines += [f"- {m}" for m in misses]
    lines.append("")
    for title, file in charts:
        lines += [f"![{title}]({os.path.join(chart_dir, file) if chart_dir != '.' else file})", ""]
    lines += ["## Win rate", "", "| level | type | rival chance | " + " | ".join(f"skill {s:g}" for s in skills) + " |",
              "|---|---|---|" + "---|" * len(skills)]
    for i, level in enumerate(levels):
        cells = []
        for s in skills:
            r = next((r for r in rows if r["level"] == i + 1 and r["skill"] == s), None)
            cells.append(f"{r['win_rate']:.0%} ({r['samples']})" if r else "-")
        kind = "two roads" if two_road(level) else f"{level['type']}, one road"
        lines.append(f"| {level['name']} | {kind} | {level['chance']:g} | " + " | ".join(cells) + " |")
    lines += ["", "## Per level and skill", "",
              "| level | skill | samples | wins | ties | heroine | rival | money | seconds | deaths | causes |",
              "|---|---|---|---|---|---|---|---|---|---|---|"]
    for r in rows:
        lines.append(f"| {r['name']} | {r['skill']:g} | {r['samples']} | {r['win_rate']:.0%} | {r['ties']:.0%} | "
                     f"{r['heroine_mean']:.1f} ± {r['heroine_sd']:.1f} | {r['rival_mean']:.1f} ± {r['rival_sd']:.1f} | "
                     f"{r['money_mean']:.0f} | {r['seconds_mean']:.1f} | {r['death_rate']:.0%} | "
                     f"{r['death_causes'] or '-'} |")
    Path(path).write_text("\n".join(lines) + "\n")


def main():
    args = parse_args()
    binary = str(Path(args.binary).resolve())
    if not os.access(binary, os.X_OK):
        sys.exit(f"balance: {binary}: no game binary there (build first, or give --binary)")
    skills = [float(s) for s in args.skills.split(",") if s.strip()]
    if not skills or any(not 0 <= s <= 1 for s in skills):
        sys.exit(f"balance: --skills: expected numbers from 0 to 1, got '{args.skills}'")
    levels = load_levels(args.assets)
    starts = [int(x) for x in args.levels.split(",") if x.strip()] if args.levels else list(range(len(levels)))
    for s in starts:
        if not 0 <= s < len(levels):
            sys.exit(f"balance: --levels: {s} is not a level position (0 to {len(levels) - 1})")
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="stylesprint-balance-") as workdir:
        prefs = make_template(binary, args.assets, workdir)
        jobs, seed = [], args.seed
        for level in starts:
            for skill in skills:
                for _ in range(args.runs):
                    jobs.append((binary, args.assets, prefs, level, skill, seed, args.attempts, workdir))
                    seed += 1
        samples, failures = [], []
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            for done, future in enumerate(concurrent.futures.as_completed([pool.submit(run_one, j) for j in jobs]), 1):
                try:
                    samples += future.result()
                except Exception as e:  # one broken run is reported, the report still gets written
                    failures.append(str(e))
                if done % 50 == 0 or done == len(jobs):
                    print(f"balance: {done}/{len(jobs)} runs", file=sys.stderr)
    samples.sort(key=lambda s: (s["level"], s["skill"], s["seed"]))
    rows = summarise(levels, samples, skills)
    misses = target_misses(rows, levels)
    write_csv(out / "runs.csv", samples)
    write_csv(out / "summary.csv", rows)
    charts = [] if args.no_charts else draw_charts(out, levels, rows, skills)
    settings = (f"{args.runs} runs per level and skill, {args.attempts} levels per run, seeds from {args.seed}, "
                f"skills {', '.join(f'{s:g}' for s in skills)}")
    write_report(out / "report.md", levels, rows, skills, misses, charts, settings)
    if args.doc:
        doc = Path(args.doc)
        write_report(doc, levels, rows, skills, misses, charts, settings,
                     os.path.relpath(out.resolve(), doc.resolve().parent))
    for f in failures:
        print(f"balance: run failed: {f}", file=sys.stderr)
    print(f"balance: {len(samples)} samples; report in {out / 'report.md'}")
    for m in misses:
        print(f"balance: {m}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Random damage to a saved info.ini, played through by the real game.

Each mutant of a saved file (bytes changed, dropped or added, lone carriage
returns, line ends swapped, lines doubled or cut, headers changed) is put in a
fresh data folder, and the game runs it headless through the splash, the main
menu, the stage selection and two stages. A run counts as

  a crash     when it ends by a signal, with a status other than 0, or with a
              sanitizer report on stderr;
  a hang      when it runs past the time limit;
  a key lost  when a key whose line the mutant left whole (under an intact
              section header) is missing afterwards, or, for a key the route
              never writes, holds another value;
  not kept    when the mutant had damage, the game wrote over it, and no
              info.ini.bak* holds the mutant's bytes.

Slow (a few thousand runs): not part of the test suite. Run it on the
sanitized build:

  tests/probes/ini_mutants.py --game build-san/pardelume --count 3000
"""

import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

SAVED = (
    "[var]\n"
    "choice = 1\n"
    "contador = 1\n"
    "currentFase = 14\n"
    "fase = 3\n"
    "fase_advanced = 1\n"
    "fase_average = 1\n"
    "fase_extreme = 1\n"
    "fase_initial = 3\n"
    "fase_intermediate = 4\n"
    "fase_legendary = 1\n"
    "fase_professional = 1\n"
    "fase_semiprofessional = 1\n"
    "gamb = 1\n"
    "idioma = 0\n"
    "msgs = 1\n"
    "music = 0\n"
    "note_of_the_player = 7\n"
    "numb = 1\n"
    "quant = 1\n"
    "rank = 12345\n"
    "som = 1\n"
).encode()

# Keys the route below writes; the others must keep their values.
WRITTEN = {"choice", "contador", "currentFase", "fase", "gamb", "msgs", "numb", "quant",
           "rank"} | {k for k in ("fase_initial", "fase_intermediate", "fase_average",
                                  "fase_semiprofessional", "fase_professional",
                                  "fase_advanced", "fase_extreme", "fase_legendary")}

# Splash, Play, the first panel (a stage), its pages, a restart, back to the
# selection, the next stage of that league, its pages, back, and the menu.
SCRIPT = "\n".join(
    ["63 press 200 420", "64 release", "66 press 220 360", "67 release"]
    + [f"{f} key enter" for f in range(70, 131, 2)]
    + ["140 key space", "150 key backspace", "160 press 370 360", "161 release",
       "163 press 220 360", "164 release"]
    + [f"{f} key enter" for f in range(170, 231, 2)]
    + ["240 key backspace", "250 key backspace", "260 close"]) + "\n"

HEADER = re.compile(rb"^[ \t]*\[[ \t]*var[ \t]*\][ \t]*([;#].*)?$", re.IGNORECASE)
ENTRY = re.compile(rb"^\s*([^=\s]+)\s*=\s*(\S+)\s*$")
ANY_HEADER = re.compile(rb"^\[[^\]]*\][ \t]*([;#].*)?$")
NUMBER = re.compile(rb"^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$")
SANITIZER = re.compile(r"AddressSanitizer|runtime error|LeakSanitizer|UndefinedBehavior")


def mutate(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 3)):
        kind = rng.randrange(10)
        at = rng.randrange(len(data) + 1)
        if kind == 0 or kind == 1:  # a lone carriage return
            data[at:at] = b"\r"
        elif kind == 2 and data:  # a byte replaced
            data[min(at, len(data) - 1)] = rng.randrange(256)
        elif kind == 3 and data:  # a byte dropped
            del data[min(at, len(data) - 1)]
        elif kind == 4:  # bytes of every kind put in
            data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 6)))
        elif kind == 5:  # a line feed turned into a carriage return
            feeds = [i for i, b in enumerate(data) if b == 10]
            if feeds:
                data[rng.choice(feeds)] = 13
        elif kind == 6:  # cut short
            del data[at:]
        elif kind == 7:  # a line doubled elsewhere
            lines = bytes(data).split(b"\n")
            lines.insert(rng.randrange(len(lines) + 1), rng.choice(lines))
            data = bytearray(b"\n".join(lines))
        elif kind == 8:  # the header as a hand edit writes it
            data = bytearray(bytes(data).replace(
                b"[var]", rng.choice([b"[VAR]", b"[Var] ; saved", b"[var] # x", b"[ var ]"]), 1))
        else:  # a value in quotes, or a word
            lines = bytes(data).split(b"\n")
            i = rng.randrange(len(lines))
            lines[i] = re.sub(rb"= (\S+)", rng.choice([rb'= "\1"', rb"= many", rb"= \1\r\1"]),
                              lines[i], count=1)
            data = bytearray(b"\n".join(lines))
    return bytes(data)


def readable(line):
    """Whether a line, its Windows line end removed, is one the game reads as it stands."""
    if b"\r" in line or b"\0" in line:
        return False
    text = line.strip(b" \t")
    if not text or text[:1] in (b";", b"#"):
        return True
    if text.startswith(b"["):
        return bool(ANY_HEADER.match(text))
    key, equals, value = text.partition(b"=")
    return bool(equals and key.strip(b" \t") and NUMBER.match(value.strip(b" \t")))


def whole_keys(mutant):
    """Keys whose line the mutant left whole under an intact header, and whether
    a rewrite loses anything of it."""
    original = set(SAVED.split(b"\n"))
    keys, damaged, in_var = {}, False, False
    for raw in mutant.split(b"\n"):
        line = raw[:-1] if raw.endswith(b"\r") else raw
        damaged = damaged or not readable(line)
        if line.lstrip(b" \t").startswith(b"["):
            in_var = bool(HEADER.match(line.replace(b"\r", b"")))
            continue
        entry = ENTRY.match(line)
        if entry and not in_var:
            damaged = True
        if entry and in_var and line in original:
            keys[entry.group(1).decode()] = entry.group(2).decode()
    return keys, damaged


def read_ini(path):
    values = {}
    try:
        text = open(path, "rb").read()
    except OSError:
        return values
    for line in text.split(b"\n"):
        m = re.match(rb"^([^=\s]+) = (.*)$", line)
        if m:
            values[m.group(1).decode(errors="replace")] = m.group(2).decode(errors="replace")
    return values


def run_one(game, seed, timeout):
    rng = random.Random(seed)
    mutant = mutate(rng, SAVED)
    folder = tempfile.mkdtemp(prefix="ini-mutant-")
    try:
        with open(os.path.join(folder, "info.ini"), "wb") as f:
            f.write(mutant)
        with open(os.path.join(folder, "script"), "w") as f:
            f.write(SCRIPT)
        try:
            done = subprocess.run(
                [game, "--headless", "--frames", "400", "--seed", str(seed), "--data-dir", folder,
                 "--input", os.path.join(folder, "script")],
                capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return seed, "hang", mutant, ""
        err = done.stderr.decode(errors="replace")
        if done.returncode != 0 or SANITIZER.search(err):
            return seed, "crash", mutant, err
        keys, damaged = whole_keys(mutant)
        after = read_ini(os.path.join(folder, "info.ini"))
        for key, value in keys.items():
            if key not in after or (key not in WRITTEN and after[key] != value):
                return seed, "key lost", mutant, f"{key}: {value} -> {after.get(key)}"
        rewritten = open(os.path.join(folder, "info.ini"), "rb").read() != mutant
        if damaged and rewritten:
            copies = [n for n in os.listdir(folder) if n.startswith("info.ini.bak")]
            if not any(open(os.path.join(folder, n), "rb").read() == mutant for n in copies):
                return seed, "not kept", mutant, err
        return seed, "ok", mutant, ""
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build-san/pardelume")
    parser.add_argument("--count", type=int, default=3000)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--timeout", type=float, default=120)
    args = parser.parse_args()

    tally = {"ok": 0, "crash": 0, "hang": 0, "key lost": 0, "not kept": 0}
    with_cr = 0
    seeds = range(args.first_seed, args.first_seed + args.count)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for seed, verdict, mutant, detail in pool.map(
                lambda s: run_one(args.game, s, args.timeout), seeds):
            tally[verdict] += 1
            with_cr += b"\r" in mutant.replace(b"\r\n", b"")
            if verdict != "ok":
                print(f"seed {seed}: {verdict}: {mutant!r}\n  {detail[:400]}", flush=True)
    print(f"{args.count} mutants ({with_cr} with a lone carriage return): "
          + ", ".join(f"{k} {v}" for k, v in tally.items()))
    return 0 if tally["ok"] == args.count else 1


if __name__ == "__main__":
    sys.exit(main())

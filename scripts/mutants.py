#!/usr/bin/env python3
"""Mutation check: does some test fail when the code it guards is broken?

Applies one simple fault at a time to the named sources (drop a statement, flip a comparison or a
boolean, negate a condition, change a constant, return early), rebuilds only what the fault changed, runs
the test suites that link it and lists every fault that no test caught, with its file and line.

    scripts/mutants.py PATH... [--filter GTEST_FILTER] [--sample N] [--seed S] [--jobs J] [--at FILE:LINE]

PATH is a source file or a folder (its .cpp files; headers only with --headers). The build lives in
build/mutants (Debug without debug information, linked with lld, warnings not fatal: a fault that only
makes the compiler warn still runs); the first run builds it whole. Each fault first runs the suite that
mirrors its layer (game/ -> game_tests, framework/ -> framework_tests, engine/ -> engine_tests); one that
survives there runs the other suites that link it. A suite is stopped at its first failure, and one that
runs longer than --timeout seconds counts as having caught the fault (a fault that hangs the game is
caught).

Faults a test cannot observe (an equivalent rewrite, a log text's wording, a guard against a state no
caller reaches) are listed with their reason in scripts/mutants-unobservable.txt and are not reported
again. The tree is always restored, also on Ctrl-C. A tool for engineers, not a CI step: the whole
game/ takes hours, a folder or a --sample of one takes minutes.
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
UNOBSERVABLE = ROOT / "scripts" / "mutants-unobservable.txt"

# Which object library compiles a source, and the suites that link it (the mirroring one first).
LAYERS = [
    ("engine/window/", "engine_window", ["engine_tests", "framework_tests", "game_tests"]),
    ("engine/", "engine", ["engine_tests", "framework_tests", "game_tests"]),
    ("framework/", "gamecore", ["framework_tests", "game_tests"]),
    ("game/", "gamecore", ["game_tests", "framework_tests"]),
]


@dataclass
class Mutant:
    file: Path  # relative to ROOT
    line: int  # 1-based
    kind: str
    original: str
    mutated: str

    def key(self):
        return f"{self.file}: {self.kind}: {self.original.strip()}"


COMPARISONS = [(" == ", " != "), (" != ", " == "), (" < ", " <= "), (" <= ", " < "), (" > ", " >= "),
               (" >= ", " > ")]
LOGICAL = [(" && ", " || "), (" || ", " && ")]
NUMBER = re.compile(r"(?<![\w.])(\d+(?:\.\d+)?f?)(?![\w.])")
CONDITION = re.compile(r"\b(if|while) \(")
STATEMENT_START = re.compile(r"^\s*(?!return\b|case\b|default\b|else\b|break\b|continue\b|using\b|namespace\b|"
                             r"template\b|public\b|private\b|protected\b|static_assert\b)[\w:*&(\[~!-]")
DECLARATION = re.compile(r"^\s*(const\s+)?[\w:<>,*&]+\s+[*&]?\w+\s*[=;({]")
FUNCTION_OPEN = re.compile(r"^[A-Za-z].*\)\s*(const\s*)?(noexcept\s*)?\{$")


def code_part(line):
    """The line without its trailing comment and with string and char literals blanked (same length)."""
    out, i, quote = [], 0, None
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                out.append("__")
                i += 2
                continue
            out.append(c if c == quote else "_")
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            out.append(c)
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def matching_paren(text, open_index):
    depth = 0
    for i in range(open_index, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def mutants_of(path):
    rel = path.relative_to(ROOT)
    lines = path.read_text().splitlines(keepends=True)
    found = []
    in_block_comment = False
    previous_code = "{"
    for index, raw in enumerate(lines):
        stripped = raw.strip()
        if in_block_comment:
            if "*/" in stripped:
                in_block_comment = False
            continue
        if stripped.startswith("/*"):
            in_block_comment = "*/" not in stripped
            continue
        if not stripped or stripped.startswith("//") or stripped.startswith("#"):
            continue
        code = code_part(raw.rstrip("\n"))
        # Registrations, logs and traces: their wording is not behaviour.
        skip_numbers = "Log::" in code or "ENGINE_REGISTER" in code or "Trace::" in code

        def add(kind, start, end, replacement):
            mutated = raw[:start] + replacement + raw[end:]
            found.append(Mutant(rel, index + 1, kind, raw, mutated))

        for old, new in COMPARISONS:
            for m in re.finditer(re.escape(old), code):
                add(f"'{old.strip()}' -> '{new.strip()}'", m.start(), m.end(), new)
        for old, new in LOGICAL:
            for m in re.finditer(re.escape(old), code):
                add(f"'{old.strip()}' -> '{new.strip()}'", m.start(), m.end(), new)
        for m in re.finditer(r"\b(true|false)\b", code):
            add(f"{m.group(1)} -> {'false' if m.group(1) == 'true' else 'true'}", m.start(), m.end(),
                "false" if m.group(1) == "true" else "true")
        for m in CONDITION.finditer(code):
            open_index = m.end() - 1
            close = matching_paren(code, open_index)
            if close < 0:
                continue
            inner = raw[open_index + 1:close]
            add(f"{m.group(1)} condition negated", open_index, close + 1, f"(!({inner}))")
        if not skip_numbers:
            for m in NUMBER.finditer(code):
                text = m.group(1)
                if text.endswith("f") or "." in text:
                    value = float(text.rstrip("f"))
                    replacement = ("0.0" if value != 0 else "1.0") + ("f" if text.endswith("f") else "")
                else:
                    replacement = str(int(text) + 1) if int(text) != 1 else "0"
                add(f"{text} -> {replacement}", m.start(1), m.end(1), replacement)
        # A whole statement on one line, after the end of the one before.
        if (code.rstrip().endswith(";") and STATEMENT_START.match(code) and
                previous_code.rstrip().endswith((";", "{", "}", ":")) and not DECLARATION.match(code)):
            indent = raw[:len(raw) - len(raw.lstrip())]
            found.append(Mutant(rel, index + 1, "statement dropped", raw, indent + ";\n"))
        if FUNCTION_OPEN.match(code.rstrip()) and "=" not in code.split("(")[0]:
            found.append(Mutant(rel, index + 1, "returns at once", raw, raw.rstrip("\n") + " return;\n"))
        previous_code = code
    return found


def read_unobservable():
    keys = set()
    if UNOBSERVABLE.exists():
        for line in UNOBSERVABLE.read_text().splitlines():
            if line.startswith("- "):
                keys.add(line[2:].split("  # ")[0].strip())
    return keys


def layer_of(rel):
    for prefix, library, suites in LAYERS:
        if str(rel).startswith(prefix):
            return library, suites
    return None, []


def run(command, timeout=None, env=None):
    try:
        done = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              errors="replace", timeout=timeout, env=env, start_new_session=True)
        return done.returncode, done.stdout
    except subprocess.TimeoutExpired as expired:
        return None, (expired.stdout or b"").decode(errors="replace") if isinstance(expired.stdout, bytes) else ""


def configure(build, jobs):
    if (build / "build.ninja").exists():
        return
    print(f"Configuring {build} (the first build compiles everything once)", flush=True)
    command = ["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
               "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g0", "-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF",
               "-DWEDDING_BUILD_BENCH=OFF", "-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld"]
    status, output = run(command)
    if status != 0:
        sys.exit(output + "\nmutants.py: cannot configure " + str(build))


def build_targets(build, targets, jobs, cached):
    env = dict(os.environ)
    if not cached:
        env["CCACHE_DISABLE"] = "1"  # a fault's object would only crowd the shared cache
    status, output = run(["ninja", "-C", str(build), f"-j{jobs}", *targets], env=env)
    return status == 0, output


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--filter", default="", help="a --gtest_filter for the suites (default: every test)")
    parser.add_argument("--sample", type=int, default=0, help="try only N faults, drawn at random")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4, help="build jobs (at most 4 on the shared machine)")
    parser.add_argument("--timeout", type=int, default=120, help="seconds a suite may run")
    parser.add_argument("--headers", action="store_true", help="mutate headers too (each rebuilds much more)")
    parser.add_argument("--build", default=str(ROOT / "build" / "mutants"))
    parser.add_argument("--list", action="store_true", help="list the faults and stop")
    parser.add_argument("--at", action="append", default=[], metavar="FILE:LINE",
                        help="try only the faults on this line (repeatable; FILE as listed)")
    args = parser.parse_args()
    jobs = max(1, min(args.jobs, 4))
    build = Path(args.build)

    files = []
    suffixes = (".cpp", ".h") if args.headers else (".cpp",)
    for name in args.paths:
        path = (Path.cwd() / name).resolve()
        if path.is_dir():
            files += sorted(p for p in path.rglob("*") if p.suffix in suffixes)
        elif path.is_file():
            files.append(path)
        else:
            sys.exit(f"mutants.py: no such file or folder: {name}")
    skipped = read_unobservable()
    mutants = [m for f in files for m in mutants_of(f) if layer_of(m.file)[0]]
    # The sample is drawn before the listed faults leave it, so a run after listing some draws the same.
    if args.sample and args.sample < len(mutants):
        mutants = sorted(random.Random(args.seed).sample(mutants, args.sample),
                         key=lambda m: (str(m.file), m.line))
    if args.at:
        mutants = [m for m in mutants if f"{m.file}:{m.line}" in args.at]
    known = [m for m in mutants if m.key() in skipped]
    mutants = [m for m in mutants if m.key() not in skipped]
    if args.list:
        for m in mutants:
            print(f"{m.file}:{m.line}: {m.kind}")
        return
    print(f"{len(mutants)} faults in {len(files)} files ({len(known)} more drawn are listed as unobservable)",
          flush=True)

    configure(build, jobs)
    suites = sorted({s for m in mutants for s in layer_of(m.file)[1]})
    ok, output = build_targets(build, suites, jobs, cached=True)
    if not ok:
        sys.exit(output[-4000:] + "\nmutants.py: the unmutated tree does not build")

    originals = {}

    def restore(*_):
        for path, text in originals.items():
            path.write_text(text)
        if _:
            sys.exit(130)

    signal.signal(signal.SIGINT, restore)
    signal.signal(signal.SIGTERM, restore)
    survivors, caught, unbuildable = [], 0, 0
    started = time.time()
    try:
        for number, m in enumerate(mutants, 1):
            path = ROOT / m.file
            original = originals.setdefault(path, path.read_text())
            lines = original.splitlines(keepends=True)
            lines[m.line - 1] = m.mutated
            path.write_text("".join(lines))
            library, layer_suites = layer_of(m.file)
            verdict = None
            for suite in layer_suites:
                ok, _ = build_targets(build, [f"tests/{suite}"], jobs, cached=False)
                if not ok:
                    verdict = "unbuildable"
                    break
                command = [str(build / "tests" / suite), "--gtest_brief=1", "--gtest_fail_fast"]
                if args.filter:
                    command.append("--gtest_filter=" + args.filter)
                status, _ = run(command, timeout=args.timeout)
                if status != 0:
                    verdict = "caught"
                    break
            path.write_text(original)
            if verdict == "unbuildable":
                unbuildable += 1
            elif verdict == "caught":
                caught += 1
            else:
                survivors.append(m)
                print(f"SURVIVED {m.file}:{m.line}: {m.kind}: {m.original.strip()}", flush=True)
            if number % 10 == 0:
                print(f"  {number}/{len(mutants)} tried, {time.time() - started:.0f} s", flush=True)
    finally:
        restore()
        # Put the unmutated objects back, from the cache, so the next run starts clean.
        build_targets(build, suites, jobs, cached=True)

    print(f"\n{len(mutants)} faults: {caught} caught, {unbuildable} did not build, {len(survivors)} survived "
          f"({time.time() - started:.0f} s)")
    by_folder = {}
    for m in survivors:
        by_folder.setdefault(str(m.file.parent), []).append(m)
    for folder, items in sorted(by_folder.items()):
        print(f"  {folder}: {len(items)} survived")
    for m in survivors:
        print(f"{m.file}:{m.line}: {m.kind}: {m.original.strip()}")
    sys.exit(1 if survivors else 0)


if __name__ == "__main__":
    main()

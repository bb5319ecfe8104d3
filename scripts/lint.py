#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lint src/: clang-format must have nothing to change and clang-tidy (the
checks of .clang-tidy) must find nothing.

    scripts/lint.py BUILD_DIR [FILE...]
        BUILD_DIR holds compile_commands.json; FILEs (paths under src/)
        narrow the check to those files, the whole of src/ otherwise

clang-tidy takes ~20 s of processor time per file here, mostly matching its
checks inside Qt's headers, so a clean result is remembered: the key is the
file's preprocessed text (with the checkout's path taken out, so another
clone of the same tree hits it), its compile flags, .clang-tidy and the
clang-tidy version. Only files whose key changed are checked again.
Cache: $DORVANE_LINT_CACHE, else $XDG_CACHE_HOME/dorvane-lint.
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def cache_dir():
    if os.environ.get("DORVANE_LINT_CACHE"):
        return Path(os.environ["DORVANE_LINT_CACHE"])
    base = os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")
    return Path(base) / "dorvane-lint"


def source_files():
    listed = subprocess.run(["git", "ls-files", "src"], cwd=ROOT, check=True,
                            capture_output=True, text=True).stdout.split()
    return [ROOT / f for f in listed if f.endswith((".cpp", ".h"))]


def format_findings(files):
    result = subprocess.run(["clang-format", "--dry-run", "--Werror", *files],
                            cwd=ROOT, capture_output=True, text=True)
    return result.stderr if result.returncode != 0 else ""


def preprocess_command(entry):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg == "-o":
            skip = True
            continue
        if arg == "-c":
            continue
        out.append(arg)
    # No line markers: they name absolute paths. Comments do not matter to
    # any check, so they stay out of the key too.
    return out + ["-E", "-P", "-o", "-"], args


def cache_key(entry, salt):
    command, args = preprocess_command(entry)
    text = subprocess.run(command, cwd=entry["directory"], capture_output=True,
                          check=True).stdout
    root = str(ROOT).encode()
    digest = hashlib.sha256(salt)
    digest.update(text.replace(root, b"@ROOT@"))
    digest.update(" ".join(args).replace(str(ROOT), "@ROOT@").encode())
    return digest.hexdigest()


def tidy_one(entry, build_dir, salt, cache):
    key = cache_key(entry, salt)
    marker = cache / key
    if marker.exists():
        return entry["file"], True, ""
    result = subprocess.run(["clang-tidy", "-p", str(build_dir), "--quiet", entry["file"]],
                            cwd=ROOT, capture_output=True, text=True)
    clean = result.returncode == 0 and ": warning:" not in result.stdout \
        and ": error:" not in result.stdout
    if clean:
        marker.touch()
    return entry["file"], False, "" if clean else result.stdout + result.stderr


def tidy_findings(build_dir, files):
    database = json.loads((build_dir / "compile_commands.json").read_text())
    wanted = {str(f) for f in files}
    entries = [e for e in database if e["file"] in wanted and e["file"].endswith(".cpp")]
    if not entries and any(str(f).endswith(".cpp") for f in files):
        return f"lint: no file of src/ in {build_dir}/compile_commands.json\n"
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True,
                             text=True).stdout
    salt = ((ROOT / ".clang-tidy").read_bytes() + version.encode())
    cache = cache_dir()
    cache.mkdir(parents=True, exist_ok=True)
    findings, hits = [], 0
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        jobs = [pool.submit(tidy_one, e, build_dir, salt, cache) for e in entries]
        for job in concurrent.futures.as_completed(jobs):
            name, hit, text = job.result()
            hits += hit
            if text:
                findings.append(text)
    print(f"lint: clang-tidy over {len(entries)} files, {hits} unchanged since a clean check")
    return "".join(findings)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build_dir = Path(sys.argv[1]).resolve()
    files = [Path(f).resolve() for f in sys.argv[2:]] or source_files()
    src = ROOT / "src"
    outside = [f for f in files if src not in f.parents]
    if outside:
        print(f"lint: not under {src}: {' '.join(map(str, outside))}", file=sys.stderr)
        return 2
    # Headers are checked through the .cpp files that include them.
    files = [f for f in files if f.suffix in (".cpp", ".h")]
    failed = False
    text = format_findings([str(f) for f in files])
    if text:
        print(text, end="")
        print("lint: clang-format would change the files above (clang-format -i)")
        failed = True
    text = tidy_findings(build_dir, files)
    if text:
        print(text, end="")
        print("lint: clang-tidy found the problems above")
        failed = True
    if not failed:
        print("lint: src/ is clean")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

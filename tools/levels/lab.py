"""Runs purrlark-lab for the level tools."""

import json
import os
import subprocess
import sys

from source import ROOT


def add_options(parser, runs):
    parser.add_argument("--lab", default=ROOT / "build" / "purrlark-lab", help="the program to run")
    parser.add_argument("--runs", type=int, default=runs, help=f"games of each level (default {runs})")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="games at a time")


def run(program, command, levels, **options):
    """The lines that the command prints. An option whose value is True is a flag. Ends the program on a failure."""
    words = [program, command, "--levels", ",".join(str(level.index) for level in levels)]
    for name, value in options.items():
        words += [f"--{name.replace('_', '-')}"] + ([] if value is True else [str(value)])
    result = subprocess.run(words, stdout=subprocess.PIPE, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"purrlark-lab {command} failed")
    return [json.loads(line) for line in result.stdout.splitlines()]

#!/usr/bin/env python3
"""Works out moves or seconds and stars from the bot's games, into balance.csv and content/levels."""

import argparse
import sys
from itertools import groupby

import lab
import rules
import source
from build_levels import read_sound_levels, write_files

SEED = 500_000  # Shares no game with measure.py.
# The recorded games get far more than any level has, so that nearly all are won.
RECORDED_MOVES = 75
RECORDED_SECONDS = 270
# A lesson spends moves on what it teaches, and a beginner is slow.
LESSON_MOVES = 18
LESSON_SECONDS = 75
BUSINESS_LESSON_MOVES = 8


def batch_of(level):
    """The win rate, the recorded games' limit and the least limit. Levels that share them share a run of the lab."""
    is_timed = level.mode == "time"
    least = LESSON_SECONDS if is_timed else LESSON_MOVES
    if level.difficulty != "lesson":
        least = 0
    elif level.mode == "business":
        least = BUSINESS_LESSON_MOVES
    return level.win_percent, RECORDED_SECONDS if is_timed else RECORDED_MOVES, least


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="*", type=int, help="only these (default: all)")
    lab.add_options(parser, runs=120)
    arguments = parser.parse_args()

    levels, balances = read_sound_levels(), source.read_balances()
    write_files(levels, balances)
    chosen = [level for level in levels if not arguments.levels or level.index in arguments.levels]
    for (aim, limit, least), batch in groupby(sorted(chosen, key=batch_of), key=batch_of):
        for line in lab.run(arguments.lab, "balance", batch, win_percent=aim, limit=limit, least=least,
                            runs=arguments.runs, seed=SEED, jobs=arguments.jobs):
            print(line, flush=True)
            balances[line["level"]] = source.Balance(line["limit"], tuple(line["stars"]))
        source.write_balances(balances)
    write_files(levels, balances)
    sys.exit("\n".join(rules.balance_faults(levels, balances)) or 0)


if __name__ == "__main__":
    main()

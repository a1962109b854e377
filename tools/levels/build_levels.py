#!/usr/bin/env python3
"""Writes content/levels from the cities' files and balance.csv."""

import argparse
import sys

import rules
import source
from level_file import level_text

OUTPUT = source.ROOT / "content" / "levels"


def read_sound_levels():
    """Ends the program when the source has faults."""
    try:
        levels = source.read_levels()
    except source.SourceError as error:
        sys.exit(str(error))
    faults = [fault for level in levels for fault in rules.level_faults(level)] + list(rules.campaign_faults(levels))
    if faults:
        sys.exit("\n".join(faults))
    return levels


def stale_files(levels, balances):
    """Path -> the text that it should have."""
    texts = {OUTPUT / f"Level_{level.index}.json": level_text(level, balances.get(level.index, source.Balance()))
             for level in levels}
    return {path: text for path, text in texts.items() if not path.exists() or path.read_text() != text}


def write_files(levels, balances):
    for path, text in stale_files(levels, balances).items():
        path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true", help="write nothing, and fail if a file is out of date")
    arguments = parser.parse_args()

    levels, balances = read_sound_levels(), source.read_balances()
    if not arguments.check:
        write_files(levels, balances)
    faults = [f"{path.name} does not match its source" for path in stale_files(levels, balances)]
    sys.exit("\n".join([*faults, *rules.balance_faults(levels, balances)]) or 0)


if __name__ == "__main__":
    main()

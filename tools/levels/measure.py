#!/usr/bin/env python3
"""Plays the whole campaign, prints each city's figures, draws docs/campaign.svg and fails on a missed target."""

import argparse
import sys
from collections import defaultdict
from statistics import mean

import lab
import plot
import source

FIRST_LEVELS = 10
FIRST_LEVELS_LEAST_PERCENT = 85
LEAST_PERCENT = 15
MOST_THREE_STAR_PERCENT = 50  # Of the victories.
MOST_RESHUFFLES = 1  # In an average game.


def percent(flags):
    return 100 * mean(list(flags) or [0])


def win_percent(games):
    return percent(game["won"] for game in games)


def three_star_percent(games):
    return percent(game["stars"] == 3 for game in games if game["won"])


def reshuffles(games):
    return mean(game["reshuffles"] for game in games)


def missed_targets(level, games):
    if win_percent(games) < (FIRST_LEVELS_LEAST_PERCENT if level.index <= FIRST_LEVELS else LEAST_PERCENT):
        yield f"won only {win_percent(games):.0f}% of the time"
    if not level.stars and not 0 < three_star_percent(games) <= MOST_THREE_STAR_PERCENT:
        yield f"{three_star_percent(games):.0f}% of the victories have three stars"
    if reshuffles(games) > MOST_RESHUFFLES:
        yield f"{reshuffles(games):.1f} reshuffles a game"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    lab.add_options(parser, runs=100)
    arguments = parser.parse_args()

    cities = source.read_cities()
    levels = [level for city in cities.values() for level in city]
    games = defaultdict(list)
    # The lab fails when a game gets stuck, breaks or logs an error.
    for line in lab.run(arguments.lab, "play", levels, runs=arguments.runs, jobs=arguments.jobs, records=True):
        if "seed" in line:
            games[line["level"]].append(line)
    wins = {index: win_percent(played) for index, played in games.items()}
    difficulties = {line["level"]: line["difficulty"] for line in lab.run(arguments.lab, "difficulty", levels)}
    (source.ROOT / "docs" / "campaign.svg").write_text(plot.draw(cities, wins, difficulties, arguments.runs))

    for name, city in cities.items():
        played = [game for level in city for game in games[level.index]]
        hardest = min(wins[level.index] for level in city)
        print(f"{name}: {win_percent(played):.0f}% won, the hardest level {hardest:.0f}%, "
              f"three stars in {three_star_percent(played):.0f}% of the victories, "
              f"{reshuffles(played):.2f} reshuffles a game")
    sys.exit("\n".join(f"{level.origin}: {miss}" for level in levels
                       for miss in missed_targets(level, games[level.index])) or 0)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes the game's recordings, at an even loudness, and writes the index that the engine reads.

Every ABC score under the audio folder is a piece of music, and loops unless it holds the line "% Plays once.". Every
module there, outside parts/, has a clips() function that yields Clip records. Only what has changed is made again.
"""

import argparse
import hashlib
import importlib
import json
import os
import re
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from itertools import chain, zip_longest
from pathlib import Path

RATE = 44100
SOUNDFONT = os.environ.get("PURRLARK_SOUNDFONT", "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")

# Levels are decibels of full scale. Music is judged by its average and an effect by its loudest moment, both through
# a filter that weighs pitches roughly as the ear does.
EAR = "highpass 80 treble 4 1500"
MUSIC_LOUDNESS = -20
EFFECT_LOUDNESS = -17
CEILING = -2.5

MUSIC_FINISH = "highpass 35 treble -6 8000 reverb 42 60 70 90 12 -3"
TRIM_TAIL = "reverse silence 1 1s -72d fade t 0.005 reverse"


class BuildError(Exception):
    pass


def run(*command):
    result = subprocess.run(list(map(str, command)), capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise BuildError(f"{command[0]}: {(result.stderr or result.stdout).strip()}")
    return result.stdout + result.stderr


def sox(*arguments, effects=""):
    return run("sox", "-R", "-V1", *arguments, *effects.split())


def level(recording, figure, effects=""):
    report = sox(recording, "-n", effects=f"{effects} stats -w 0.08")
    return float(re.search(rf"^{figure} dB +(\S+)", report, re.MULTILINE)[1])


def fold(recording, seconds):
    """Lays what rings on after the end of a loop over its beginning, where it is heard on every later turn."""
    length = round(seconds * RATE)
    tail, loop = recording.with_name("tail.wav"), recording.with_name("loop.wav")
    sox(recording, tail, effects=f"trim {length}s")
    sox("--combine", "mix", "-v", 1, recording, "-v", 1, tail, loop, effects=f"trim 0 {length}s")
    return loop


def master(target, recording, loop_seconds, decibels=0):
    """Returns the length of the finished recording."""
    if loop_seconds:
        recording = fold(recording, loop_seconds)
    if target.parent.name == "music":
        shortfall = MUSIC_LOUDNESS - level(recording, "RMS lev", EAR)
    else:
        shortfall = EFFECT_LOUDNESS - level(recording, "RMS Pk", f"{EAR} pad 0.5 0.5")
    gain = min(shortfall + decibels, CEILING - level(recording, "Pk lev"))
    target.parent.mkdir(parents=True, exist_ok=True)
    sox(recording, "-C", 5, target, effects=f"gain {gain:.2f} {'' if loop_seconds else TRIM_TAIL}")
    return float(run("sox", "--info", "-D", target))


def score_seconds(midi):
    """The written length of a piece with one tempo, whose voices must all end together."""
    events = run("mftext", midi)
    beat = int(re.search(r"division=(\d+)", events)[1])
    tempo = int(re.search(r"quarter-note=(\d+)", events)[1])
    # The first track holds only the tempo. The others end a few ticks after their last bar.
    lengths = {int(end) // (beat // 2) for end in re.findall(r"Time=(\d+) +Meta event, end of track", events)[1:]}
    if len(lengths) != 1:
        raise BuildError("its voices differ in length")
    return lengths.pop() / 2 * tempo / 1e6


def perform(score, folder):
    midi, dry, recording = folder / "score.mid", folder / "dry.wav", folder / "recording.wav"
    if complaints := re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi), re.MULTILINE):
        raise BuildError("; ".join(complaints))
    if not Path(SOUNDFONT).exists():
        raise BuildError(f"{SOUNDFONT} is missing; PURRLARK_SOUNDFONT may name another place")
    options = f"-niq -R 0 -C 0 -g 0.4 -r {RATE} -O s32 -T wav -o synth.dynamic-sample-loading=1"
    run("fluidsynth", *options.split(), "-F", dry, SOUNDFONT, midi)
    sox(dry, recording, effects=f"pad 0 2 {MUSIC_FINISH}")
    return recording, None if "% Plays once." in score.read_text() else score_seconds(midi)


def synthesise(clip, folder):
    raw, recording = folder / "dry.f32", folder / "recording.wav"
    channels = [channel.samples for channel in clip.channels()]
    samples = array("f", chain.from_iterable(zip_longest(*channels, fillvalue=0.0)))
    raw.write_bytes(array("f", map((0.25 / max(map(abs, samples))).__mul__, samples)).tobytes())
    room = f"pad 0 1 reverb {clip.room} 60 45 0 8 -4" if clip.room else "pad 0 0.02"
    sox("-r", RATE, "-c", len(channels), raw, "-e", "signed", recording, effects=f"highpass 40 {room}")
    return recording, clip.loop_seconds, clip.decibels


def clips_of(source, file):
    if str(source) not in sys.path:
        sys.path.insert(0, str(source))
    module = ".".join(file.relative_to(source).with_suffix("").parts)
    return {clip.name: clip for clip in importlib.import_module(module).clips()}


def make(source, file, name, target):
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        try:
            if file.suffix == ".abc":
                return master(target, *perform(file, folder))
            return master(target, *synthesise(clips_of(source, file)[name], folder))
        except (BuildError, OSError) as error:
            raise BuildError(f"{file}: {name}: {error}") from None


def digest(*files):
    return hashlib.sha1(b"".join(file.read_bytes() for file in (Path(__file__), *files))).hexdigest()


def collect(source):
    """The file that each recording comes from and a digest of all it depends on, by name; the slow ones first."""
    parts = sorted(source.glob("parts/*.py"))
    found = {}
    for file in sorted(source.rglob("*.abc")):
        found[file.relative_to(source).with_suffix("").as_posix()] = file, digest(file)
    for file in sorted(set(source.rglob("*.py")) - set(parts), reverse=True):
        for name in clips_of(source, file):
            if name in found:
                raise BuildError(f"{file}: there is already a clip named {name}")
            found[name] = file, digest(file, *parts)
    return found


def build(source, output):
    wanted = collect(source)
    ledger = output / ".digests.json"
    built = json.loads(ledger.read_text()) if ledger.exists() else {}

    def ogg(name):
        return output / f"{name}.ogg"

    for name in built.keys() - wanted.keys():
        ogg(name).unlink(missing_ok=True)
    fresh = {
        name: built[name]
        for name, (_, wanted_digest) in wanted.items()
        if name in built and built[name]["digest"] == wanted_digest and ogg(name).exists()
    }
    # Written first too, so that a run which is cut short leaves no half-made file on record.
    output.mkdir(parents=True, exist_ok=True)
    ledger.write_text(json.dumps(fresh))

    with ProcessPoolExecutor() as pool:
        stale = [name for name in wanted if name not in fresh]
        jobs = {name: pool.submit(make, source, wanted[name][0], name, ogg(name)) for name in stale}
        fresh |= {name: {"digest": wanted[name][1], "seconds": job.result()} for name, job in jobs.items()}

    ledger.write_text(json.dumps(fresh))
    index = [{"name": name, "seconds": fresh[name]["seconds"]} for name in sorted(fresh)]
    (output / "index.json").write_text(json.dumps({"clips": index}))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path)
    args = parser.parse_args()
    sys.dont_write_bytecode = True
    try:
        build(args.source, args.output)
    except BuildError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()

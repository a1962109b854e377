#!/usr/bin/env python3
"""Reads every table of enumeration names out of a linked program, and fails if any has no name in it.

A table that was built where only the enumeration's declaration was seen holds nothing but empty names, and which copy
the linker keeps depends on the link; the compiler refuses such a table, and this checks what was actually linked."""
import re
import struct
import subprocess
import sys


def sections(program):
    listing = subprocess.run(["readelf", "-SW", program], capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        fields = line.replace("[ ", "[").split()
        if len(fields) > 6 and fields[0].startswith("[") and fields[2] != "NOBITS":
            try:
                yield int(fields[3], 16), int(fields[4], 16), int(fields[5], 16)
            except ValueError:
                continue


def main(program):
    data = open(program, "rb").read()
    places = list(sections(program))
    symbols = subprocess.run(["nm", "-C", "-S", "--defined-only", program], capture_output=True, text=True,
                             check=True).stdout
    tables = 0
    empty = []
    for line in symbols.splitlines():
        table = re.search(r"detail::(?:NameTable|EnumNames|FlagNames)<(?:purrlark::)?([\w:]+)", line)
        if table is None or not (line.endswith("::names") or line.endswith(">")):
            continue
        address, size = line.split()[:2]
        address, size = int(address, 16), int(size, 16)
        enumeration = table.group(1)
        tables += 1
        start = next((offset + address - base for base, offset, length in places if base <= address < base + length),
                     None)
        # A std::string_view is a length and a pointer.
        views = [] if start is None else [struct.unpack_from("<QQ", data, start + at) for at in range(0, size, 16)]
        if not any(length and pointer for length, pointer in views):
            empty.append(enumeration)
    print(f"{tables} name tables, {len(empty)} empty{': ' + ', '.join(empty) if empty else ''}")
    return 1 if empty or tables == 0 else 0


sys.exit(main(sys.argv[1]))

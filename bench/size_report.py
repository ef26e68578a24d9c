#!/usr/bin/env python3
"""What the bytes of the Windows program are: its size beside the limit, the
DLLs it imports, its sections, the input files its bytes come from (from the
link map) and its largest symbols.

    size_report.py BUILD_DIR     (build/windows or build/windows32:
                                  oltero.exe, oltero.map and
                                  oltero.symbols.exe, read with the objdump
                                  and nm of the build's CMakeCache.txt)
"""

import collections
import os
import re
import subprocess
import sys

LIMIT = 192 * 1024


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def build_tool(build, name):
    """The path of the tool NAME (OBJDUMP, NM) that the build uses, for the
    processor it builds for."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            if line.startswith(f"CMAKE_{name}:FILEPATH="):
                return line.split("=", 1)[1].strip()
    sys.exit(f"{build}/CMakeCache.txt names no CMAKE_{name}")


def map_sections(path):
    """(size, input file) of every input section the map places in the
    image at a real address, debug sections left out."""
    lines = open(path, encoding="utf-8", errors="replace").read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("Linker script and memory map"))
    pending = None
    for line in lines[start:]:
        one = re.match(r"^ (\S+)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
        if one:
            name, address, size, source = one.groups()
        else:
            alone = re.match(r"^ (\S+)$", line)  # a long name, the rest on the next line
            rest = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
            if alone:
                pending = alone.group(1)
                continue
            if not (rest and pending):
                pending = None
                continue
            name = pending
            address, size, source = rest.groups()
        pending = None
        if name.startswith(".debug") or int(address, 16) == 0 or int(size, 16) == 0:
            continue
        yield name, int(size, 16), source.strip()


def origin(source):
    if source.endswith(".lto.o"):
        return "the program's own code and data (one link-time-optimised object)"
    if re.search(r"\.res\)?$", source):
        return "resources (icon, texts, version, manifest)"
    library = re.sub(r"\(.*\)$", "", source).split("/")[-1]
    return {
        "libstdc++.a": "C++ run time (libstdc++: exceptions, type information, strings)",
        "libpthread.a": "winpthreads (thread support the C++ run time is built on)",
        "libgcc_eh.a": "unwinder (libgcc_eh)",
        "libgcc.a": "libgcc",
    }.get(library, f"mingw-w64 start-up and C run time ({library})"
          if library.startswith(("libmingw", "libmsvcrt", "crt")) else library)


def main():
    build = sys.argv[1]
    exe = os.path.join(build, "oltero.exe")
    size = os.path.getsize(exe)
    print(f"{exe}: {size} bytes ({size / 1024:.1f} KiB), limit {LIMIT} bytes (192 KiB): "
          f"{size / LIMIT:.2f} of it")

    objdump, nm = build_tool(build, "OBJDUMP"), build_tool(build, "NM")
    dlls = re.findall(r"DLL Name: (\S+)", run(objdump, "-p", exe))
    print("imports:", ", ".join(dlls))

    print("\nsections of oltero.exe (bytes in memory):")
    for line in run(objdump, "-h", exe).split("\n"):
        fields = line.split()
        if len(fields) >= 3 and fields[0].isdigit():
            print(f"  {fields[1]:<8} {int(fields[2], 16):8d}")

    by_origin = collections.Counter()
    by_member = collections.Counter()
    for name, size, source in map_sections(os.path.join(build, "oltero.map")):
        if name.startswith(".bss") or name == "COMMON":
            continue  # takes no room in the file
        by_origin[origin(source)] += size
        by_member[source.split("/")[-1]] += size
    print("\nbytes by origin (from the link map, without zero-filled data):")
    for what, size in by_origin.most_common():
        print(f"  {size:8d}  {what}")
    print("\nlargest input files:")
    for what, size in by_member.most_common(15):
        print(f"  {size:8d}  {what}")

    symbols = os.path.join(build, "oltero.symbols.exe")
    print("\nlargest symbols:")
    listing = run(nm, "--size-sort", "--reverse-sort", "-S", "-C", symbols)
    shown = 0
    for line in listing.split("\n"):
        fields = line.split(None, 3)
        if len(fields) == 4 and fields[2] not in "NnbB" and not fields[3].startswith("."):
            print(f"  {int(fields[1], 16):8d}  {fields[3][:100]}")
            shown += 1
            if shown == 20:
                break


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the release zip so that every build of one commit gives the same
bytes:

    write_zip.py --dated-by SOURCE_DIR ZIP FILE...

The entries are the FILEs by their names, in the order given, compressed
alike; each is dated by the commit checked out in SOURCE_DIR (the time of
its commit, in UTC), or by SOURCE_DATE_EPOCH when that is set, or, with
neither, by the earliest date a zip can hold. Every entry has the same
permissions, and no entry carries extra fields (the owner, the file's own
times): nothing of the machine or of the files' history goes in.
"""

import argparse
import os
import subprocess
import time
import zipfile

# The zip's earliest date, for a tree that is not a git checkout.
NO_DATE = 315532800  # 1980-01-01 00:00:00 UTC
# Read and write for the owner, read for the rest, a regular file: as a
# Unix unzip sets it; Windows reads no permissions.
PERMISSIONS = 0o100644
UNIX = 3  # the "made by" system whose permissions those are


def release_time(source_dir):
    """(seconds since 1970, where they come from) of the release's date."""
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"]), "SOURCE_DATE_EPOCH"
    try:
        commit = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"], capture_output=True,
                                text=True, check=True).stdout.strip()
        return int(commit), "the commit's time"
    except (OSError, subprocess.CalledProcessError, ValueError):
        return NO_DATE, "no commit: the zip's earliest date"


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--dated-by", required=True, metavar="SOURCE_DIR")
    arguments.add_argument("zip")
    arguments.add_argument("files", nargs="+")
    options = arguments.parse_args()

    seconds, source = release_time(options.dated_by)
    date = time.gmtime(max(seconds, NO_DATE) // 2 * 2)  # a zip holds even seconds
    partial = options.zip + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for path in options.files:
            entry = zipfile.ZipInfo(os.path.basename(path), date[:6])
            entry.create_system = UNIX
            entry.external_attr = PERMISSIONS << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as file:
                archive.writestr(entry, file.read(), compresslevel=9)
    os.replace(partial, options.zip)
    print(f"{options.zip}: {len(options.files)} files dated {time.strftime('%Y-%m-%d %H:%M:%S UTC', date)} ({source})")


if __name__ == "__main__":
    main()

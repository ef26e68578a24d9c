#!/usr/bin/env python3
"""What makes the release the same byte for byte from every build of one
commit:

    release_test.py program EXE
        the program carries no time of its link: the file header, every
        debug entry and the export and resource tables hold the time 0;
    release_test.py zip SOURCE_DIR WRITER FILE...
        the zip writer (package/write_zip.py) makes the same bytes whatever
        the files' own times and permissions and the time zone, with the
        FILEs in the order given, each dated by the commit checked out in
        SOURCE_DIR or by SOURCE_DATE_EPOCH, with fixed permissions and no
        extra fields.

Prints every fault it finds and exits non-zero if there is one.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

from pe_image import PeImage

UNIX = 3
PERMISSIONS = 0o100644
NO_DATE = (1980, 1, 1, 0, 0, 0)
LOCAL_HEADER = struct.Struct("<4s5H3I2H")  # ... file name length, extra field length


def check_program(exe):
    return [f"{exe}: {what} carries the time {stamp:#x}, not 0"
            for what, stamp in PeImage(exe).header_times() if stamp != 0]


def commit_date(source_dir):
    """The date the entries must carry without SOURCE_DATE_EPOCH: the
    commit's time in UTC, or the zip's earliest date outside git."""
    found = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"], capture_output=True, text=True)
    if found.returncode != 0:
        return NO_DATE
    return time.gmtime(int(found.stdout) // 2 * 2)[:6]


def staged_copies(files, folder, mode, stamp):
    """Copies of the files in `folder`, with the permissions `mode` and the
    modification time `stamp`."""
    os.makedirs(folder)
    copies = []
    for path in files:
        copy = os.path.join(folder, os.path.basename(path))
        shutil.copyfile(path, copy)
        os.chmod(copy, mode)
        os.utime(copy, (stamp, stamp))
        copies.append(copy)
    return copies


def zip_faults(archive, files, date):
    """What in the zip at `archive` is not as the release wants it."""
    faults = []
    with zipfile.ZipFile(archive) as opened, open(archive, "rb") as raw:
        entries = opened.infolist()
        names = [entry.filename for entry in entries]
        wanted = [os.path.basename(path) for path in files]
        if names != wanted:
            faults.append(f"entries {names}, wanted {wanted} in that order")
        for entry, path in zip(entries, files):
            raw.seek(entry.header_offset)
            local_extra = LOCAL_HEADER.unpack(raw.read(LOCAL_HEADER.size))[-1]
            with open(path, "rb") as file:
                content = file.read()
            for fault, seen, want in [
                ("date", entry.date_time, date),
                ("system whose permissions it holds", entry.create_system, UNIX),
                ("permissions", oct(entry.external_attr >> 16), oct(PERMISSIONS)),
                ("extra field in the central directory", entry.extra, b""),
                ("extra field length in the local header", local_extra, 0),
                ("flags", entry.flag_bits, 0),
                ("compression", entry.compress_type, zipfile.ZIP_DEFLATED),
                ("content equal to the file's", opened.read(entry) == content, True),
            ]:
                if seen != want:
                    faults.append(f"{entry.filename}: {fault} {seen!r}, wanted {want!r}")
    return faults


def check_zip(source_dir, writer, files):
    faults = []
    environment = {name: value for name, value in os.environ.items() if name != "SOURCE_DATE_EPOCH"}
    commit = commit_date(source_dir)
    with tempfile.TemporaryDirectory() as scratch:
        # How each zip is made (the files' permissions and time, the time
        # zone, the mask of new files' permissions, SOURCE_DATE_EPOCH) and
        # the date its entries must carry.
        cases = [
            ("with the files as built", 0o755, time.time(), "UTC", 0o022, None, commit),
            ("with other permissions and times, fourteen hours east", 0o600, 978307200, "Pacific/Kiritimati",
             0o077, None, commit),
            ("with SOURCE_DATE_EPOCH", 0o644, time.time(), "UTC", 0o022, "1245758400", (2009, 6, 23, 12, 0, 0)),
        ]
        made = {}
        for index, (case, mode, stamp, zone, mask, epoch, date) in enumerate(cases):
            copies = staged_copies(files, os.path.join(scratch, str(index)), mode, stamp)
            archive = os.path.join(scratch, f"{index}.zip")
            run_environment = dict(environment, TZ=zone)
            if epoch:
                run_environment["SOURCE_DATE_EPOCH"] = epoch
            old_mask = os.umask(mask)
            try:
                written = subprocess.run([sys.executable, writer, "--dated-by", source_dir, archive, *copies],
                                         env=run_environment, capture_output=True, text=True)
            finally:
                os.umask(old_mask)
            if written.returncode != 0:
                faults.append(f"{case}: the writer failed:\n{written.stdout}{written.stderr}")
                continue
            faults += [f"{case}: {fault}" for fault in zip_faults(archive, copies, date)]
            with open(archive, "rb") as file:
                made.setdefault(date, []).append((case, file.read()))
        for same_date in made.values():
            first_case, first = same_date[0]
            faults += [f"the zip made {case} differs from the one made {first_case}"
                       for case, other in same_date[1:] if other != first]
    return faults


def main():
    if sys.argv[1:2] == ["program"] and len(sys.argv) == 3:
        faults = check_program(sys.argv[2])
    elif sys.argv[1:2] == ["zip"] and len(sys.argv) >= 5:
        faults = check_zip(sys.argv[2], sys.argv[3], sys.argv[4:])
    else:
        sys.exit(__doc__)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()

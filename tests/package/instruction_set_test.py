#!/usr/bin/env python3
"""The 32-bit program runs on every processor that runs 32-bit Windows 7:
none of its code is an MMX, SSE or later instruction, which the oldest of
those processors lack.

    instruction_set_test.py OBJDUMP EXE
        disassembles the code of EXE (a copy of the program that keeps its
        symbols) with OBJDUMP and names every such instruction it finds,
        with its address and the function it is in.

The code is the section .text up to __CTOR_LIST__: the linker puts the
constructor lists and the exception tables after it, in the same section,
and their bytes disassemble to anything.

Exits non-zero when it finds one, or finds no code at all.
"""

import re
import subprocess
import sys

# A register of MMX (%mm0), SSE (%xmm0) or AVX (%ymm0, %zmm0) as an operand.
VECTOR_REGISTER = re.compile(r"%[xyz]?mm\d+\b")
# The instructions of those extensions that name no such register.
VECTOR_MNEMONICS = {
    "emms", "femms", "fisttp", "fisttps", "fisttpl", "fisttpll", "fxsave", "fxrstor", "ldmxcsr", "stmxcsr",
    "lfence", "mfence", "sfence", "clflush", "movnti", "maskmovq", "monitor", "mwait",
    "prefetchnta", "prefetcht0", "prefetcht1", "prefetcht2", "prefetchw",
}
# "  401000:\tmov    %esp,%ebp" and "00401000 <_main>:".
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\t(\S+)\s*(.*)$")
FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


def code_range(objdump, exe):
    """The addresses where the code of .text starts and ends: the section's
    own and that of __CTOR_LIST__, which objdump gives from the section's
    start."""
    start = re.search(r"^\s*\d+\s+\.text\s+[0-9a-f]+\s+([0-9a-f]+)\s", run(objdump, "-h", exe), re.M)
    end = re.search(r"\(sec\s+1\).*0x([0-9a-f]+)\s+_?__CTOR_LIST__$", run(objdump, "-t", exe), re.M)
    if not (start and end):
        sys.exit(f"{exe}: no section .text, or no __CTOR_LIST__ among its symbols (a copy without symbols?)")
    return int(start.group(1), 16), int(start.group(1), 16) + int(end.group(1), 16)


def listing_of(objdump, exe):
    start, end = code_range(objdump, exe)
    return run(objdump, "-d", "--no-show-raw-insn", "-j", ".text", f"--start-address={start:#x}",
               f"--stop-address={end:#x}", exe)


def faults(listing):
    """Every vector instruction of the listing, and the count of
    instructions."""
    found, count, function = [], 0, "?"
    for line in listing.splitlines():
        named = FUNCTION.match(line)
        if named:
            function = named.group(1)
            continue
        instruction = INSTRUCTION.match(line)
        if not instruction:
            continue
        address, mnemonic, operands = instruction.groups()
        count += 1
        if mnemonic in VECTOR_MNEMONICS or VECTOR_REGISTER.search(operands):
            found.append(f"{address}: {mnemonic} {operands}  (in {function})")
    return found, count


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    found, count = faults(listing_of(sys.argv[1], sys.argv[2]))
    for fault in found:
        print(f"an instruction that the oldest processors of 32-bit Windows 7 lack: {fault}")
    if count == 0:
        print("no instructions found: the listing holds no code")
        return 1
    print(f"{count} instructions, {len(found)} of MMX, SSE or later")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

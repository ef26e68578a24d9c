#!/usr/bin/env python3
"""Prints each radix routine beside its standard counterpart from the JSON
output of oltero_radix_bench (run with repetitions): the medians of both,
their ratio and the limit the ratio is held to."""

import json
import statistics
import sys

# (routine case, counterpart case, limit of the ratio, what it is)
# Powers of two are read and written by shifts, and held to less than the
# other bases.
POWER_OF_TWO = 0.8

PAIRS = [
    ("BM_RadixToInt_Short/2", "BM_FromChars_Short/2", POWER_OF_TWO, "up to 31 characters, base 2"),
    ("BM_RadixToInt_Short/4", "BM_FromChars_Short/4", POWER_OF_TWO, "up to 16 characters, base 4"),
    ("BM_RadixToInt_Short/8", "BM_FromChars_Short/8", POWER_OF_TWO, "up to 11 characters, base 8"),
    ("BM_RadixToInt_Short/10", "BM_FromChars_Short/10", 0.9, "up to 10 characters, base 10"),
    ("BM_RadixToInt_Short/16", "BM_FromChars_Short/16", POWER_OF_TWO, "up to 8 characters, base 16"),
    ("BM_RadixToInt_Short/32", "BM_FromChars_Short/32", POWER_OF_TWO, "up to 7 characters, base 32"),
    ("BM_RadixToInt_Length/2/31", "BM_FromChars_Length/2/31", POWER_OF_TWO, "31 characters, base 2"),
    ("BM_RadixToInt_Length/10/9", "BM_FromChars_Length/10/9", 0.9, "9 characters, base 10"),
    ("BM_RadixToInt_Length/16/7", "BM_FromChars_Length/16/7", POWER_OF_TWO, "7 characters, base 16"),
    ("BM_RadixToInt_Decimal255", "BM_FromChars_Decimal255", 0.5, "255 characters, base 10"),
    ("BM_RadixToInt_Rising/255", "BM_FromChars_Rising/255", 1.0,
     "255 characters raising the base (from_chars in base 36)"),
    ("BM_RadixToInt_Rising/36", "BM_FromChars_Rising/36", None,
     "36 characters raising the base 34 times (from_chars in base 36)"),
] + [(f"BM_IntToRadix/{b}", f"BM_ToChars/{b}", POWER_OF_TWO if b & (b - 1) == 0 else 1.0,
      f"IntToRadix, base {b}")
     for b in range(2, 37)]


def medians(report):
    times = {}
    for run in report["benchmarks"]:
        if run.get("run_type") == "aggregate":
            continue
        times.setdefault(run["run_name"], []).append(run["cpu_time"])
    return {name: statistics.median(values) for name, values in times.items()}


def main():
    with open(sys.argv[1]) as f:
        median = medians(json.load(f))
    print(f"{'case':<62} {'routine':>9} {'standard':>9} {'ratio':>6} {'limit':>6}")
    for routine, standard, limit, what in PAIRS:
        if routine not in median or standard not in median:
            continue
        ratio = median[routine] / median[standard]
        limit_text = f"{limit:.2f}" if limit is not None else "-"
        over = " over" if limit is not None and ratio > limit else ""
        print(f"{what:<62} {median[routine]:8.1f}n {median[standard]:8.1f}n "
              f"{ratio:6.2f} {limit_text:>6}{over}")


if __name__ == "__main__":
    main()

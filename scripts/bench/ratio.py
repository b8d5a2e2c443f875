"""Prints the medians of hyperfine's JSON export and their ratios to the floor.

    python3 scripts/bench/ratio.py TIMES.JSON FLOOR COMMAND [OTHER...]

FLOOR and COMMAND name hyperfine commands; OTHER commands are printed when the run had them.
"""
import json
import sys

times, floor_name, *names = sys.argv[1:]
results = {r["command"]: r["median"] for r in json.load(open(times))["results"]}
floor = results[floor_name]
for name in names:
    if name in results:
        print("median: %s %.1f ms, %s %.1f ms, ratio %.2f"
              % (floor_name, floor * 1000, name, results[name] * 1000, results[name] / floor))

#!/bin/sh
# Times a restore of a full image (100 records, 786,432 bytes) with one damaged program from 30
# older full backups, side by side with checking the same 31 files with --test, with hyperfine,
# and prints the ratio of the medians (the goal: at most 1.2).
#
#   scripts/bench/restore.sh [FOLDER]
#
# The oldest backup holds the damaged program's own version, so every older backup is looked
# at before the restore knows where to take it from.
set -eu
. "$(dirname "$0")/common.sh"
work=${1:-$root/build/bench/restore}
rm -rf "$work"
mkdir -p "$work/older"
python3 "$root/scripts/bench/make-images.py" full "$work/older" 30
python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
image = bytearray(open(os.path.join(work, "older", "full00.pgs"), "rb").read())
image[7864 * 50 + 200] ^= 0xFF  # a byte of the body of the 51st program
open(os.path.join(work, "line.pgs"), "wb").write(image)
for i in range(30):  # full00 the oldest, full29 the newest
    os.utime(os.path.join(work, "older", "full%02d.pgs" % i), (1e9 + i * 3600, 1e9 + i * 3600))
PY
cd "$work"
files=$(echo line.pgs older/full[0-9][0-9].pgs)
# Exit status 1 (damage found) is the expected answer of the check.
hyperfine -N --warmup 3 --runs "${RUNS:-20}" -i --export-json "$work/times.json" \
    --command-name restore "$cli --restore-from older line.pgs" \
    --command-name "check 31 files" "$cli --test $files"
python3 "$root/scripts/bench/ratio.py" "$work/times.json" "check 31 files" restore

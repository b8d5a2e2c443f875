#!/bin/sh
# Times "jobsift-cli --test --brief FOLDER" over 2,000 full images (100 records, 786,432 bytes
# each) side by side with the floor of a check that writes nothing (scripts/bench/floor.cpp
# --read-only: read each file once, zlib's CRC-32 over it once, on one thread), with hyperfine,
# and prints the ratio of the medians.
#
#   [COUNT=2000] [RUNS=10] [BASELINE=OTHER-JOBSIFT-CLI] scripts/bench/archive.sh [FOLDER]
#
# FOLDER (default: build/bench/archive) is where the images go; /dev/shm leaves the disk out of
# the figures. The images are made once and kept for later runs.
set -eu
. "$(dirname "$0")/common.sh"
work=${1:-$root/build/bench/archive}
count=${COUNT:-2000}
mkdir -p "$work/images"
if [ "$(ls "$work/images" | wc -l)" -ne "$count" ]; then
    rm -f "$work/images"/*.pgs
    python3 "$root/scripts/bench/make-images.py" full "$work/images" "$count"
fi
cd "$work"
# The floor is handed the files by name (it reads no folders); the checker walks the folder.
ls images/*.pgs > files.txt
hyperfine -N --warmup 1 --runs "${RUNS:-10}" --export-json "$work/times.json" \
    --command-name floor "sh -c 'xargs $floor --read-only < files.txt'" \
    --command-name jobsift-cli "$cli --test --brief images" \
    ${BASELINE:+--command-name baseline "$BASELINE --test --brief images"}
python3 "$root/scripts/bench/ratio.py" "$work/times.json" floor jobsift-cli baseline

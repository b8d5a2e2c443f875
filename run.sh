#!/bin/sh
# Builds JOBSIFT and starts it: the desktop program under Wine when there is a display, with
# the sample stored-program file in its path box, otherwise jobsift-cli on that file.
set -eu
cd "$(dirname "$0")"
scripts/setup.sh

cmake --preset native >/dev/null
cmake --build --preset native --target jobsift-cli
cmake --preset windows >/dev/null
cmake --build --preset windows --target JOBSIFT

# The cleaned file is written beside the source, so work on a copy of the sample.
work=build/run
mkdir -p "$work"
cp samples/sample.pgs "$work/sample.pgs"

if [ -n "${DISPLAY:-}" ]; then
    echo "Starting JOBSIFT.exe with $work/sample.pgs in its path box: click Run Checker."
    echo "Wine prefix: build/windows/wineprefix; the Linux files are under drive Z: in Select PGS File."
    cd "$work"
    # Opened with the file, as Explorer's "Open with" does: the dialog shows it and checks nothing yet.
    exec ../../cmake/wine-run.sh "$PWD/../windows/wineprefix" ../windows/app/JOBSIFT.exe sample.pgs
fi

echo "No display here (DISPLAY is not set): checking the sample with jobsift-cli instead."
echo "For the dialog, start a virtual display first (README, \"Set up and run\")."
echo
cd "$work"
exec ../native/cli/jobsift-cli --save-active sample.pgs

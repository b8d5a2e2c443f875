#!/bin/sh
# Checks which parts of the program include which: check-includes.sh SOURCE-ROOT
# The parts stand in layers: app -> ui -> (toolkit, report); cli -> report -> worker ->
# (checker, platform); toolkit -> platform. The checker stands on nothing of ours: it reads the
# bytes it is handed. A part includes its own headers and those of the parts below it, nothing
# else.
# A header is known by its file name, which is unique across the parts; headers of the system,
# of libraries and generated ones are no part's and are not checked.
set -eu
cd "$1"
parts="app ui toolkit cli report worker checker platform res"
for part in $parts; do
    ls "$part" | sed -n "s|^\(.*\.h\)\$|owner \1 $part|p"
done | awk '
    BEGIN {
        below["app"] = " app ui toolkit report worker checker platform res "
        below["ui"] = " ui toolkit report worker checker platform res "
        below["toolkit"] = " toolkit platform "
        below["cli"] = " cli report worker checker platform "
        below["report"] = " report worker checker platform "
        below["worker"] = " worker checker platform "
        below["checker"] = " checker "
        below["platform"] = " platform "
        below["res"] = " res "
    }
    $1 == "owner" { owner[$2] = $3; next }
    FNR == 1 { split(FILENAME, at, "/"); part = at[1] }
    /^[ \t]*#[ \t]*include[ \t]*[<"]/ {
        name = $0
        sub(/^[^<"]*[<"]/, "", name)
        sub(/[>"].*$/, "", name)
        sub(/^.*\//, "", name)
        if ((name in owner) && index(below[part], " " owner[name] " ") == 0) {
            print "check-includes: " FILENAME " includes " name " of " owner[name] "/" > "/dev/stderr"
            failed = 1
        }
    }
    END {
        if (failed)
            exit 1
        print "check-includes: every part includes only itself and the parts below it"
    }
' - $(find $parts -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.rc' \) | sort)

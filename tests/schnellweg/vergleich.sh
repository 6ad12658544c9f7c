#!/bin/bash
# The fast arithmetic of the simplex routines against the plain exact one: the
# worker, the worker that computes in cl_I throughout and the worker whose
# machine-integer limit is lowered (iterations falling back to cl_I in the
# middle of a solve) run all twelve job codes for m up to 29 and at 32 and 40
# (where the lowered limit also stops updates of the kept inverse of the
# basis system, which is then set up again); their result
# files (CPU-Zeit masked), progress output (time figures masked) and job files
# must be identical. Every code runs in a directory of its own, since several
# codes write the same result files (e and ee, or se, ge, f-e and f+e, all
# write e.*) and would overwrite each other before the comparison.
#   vergleich.sh SCHRANKEN SCHRANKEN_EXAKT SCHRANKEN_GRENZE
set -euo pipefail
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
liste="4 5 7 8 10 11 13 14 16 17 19 20 21 22 23 25 26 28 29 32 40"
codes="e ve ee eve se sve ge gve f-e f+e f-ve f+ve"
lauf() { # program directory code
    mkdir -p "$2/daten" "$2/daten.schnell"
    for m in $liste; do printf '%s %d\n' "$3" "$m"; done > "$2/schranken.config.txt"
    (cd "$2" && "$1" > log 2> fehler; echo "status $?" >> log)
    sed -i -E 's/Programmzeit = [0-9.]+/Programmzeit = X/g; s/[0-9]+\.[0-9]{3}/T/g' "$2/log"
    for f in "$2"/daten*/*.txt; do
        [ -e "$f" ] && sed -i -E 's/^CPU-Zeit = .*/CPU-Zeit = X/' "$f"
    done
    return 0
}
for c in $codes; do
    lauf "$1" "$arbeit/schnell/$c" "$c" &
    lauf "$2" "$arbeit/exakt/$c" "$c" &
    lauf "$3" "$arbeit/grenze/$c" "$c" &
    while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n; done
done
wait
fehler=0
# Every code must have written results of its own for every m.
for c in $codes; do
    [ "$(ls "$arbeit/schnell/$c"/daten* | wc -l)" -ge 40 ] ||
        { echo "FEHLER: zu wenige Ergebnisdateien fuer $c"; fehler=1; }
done
for v in exakt grenze; do
    if ! diff -r "$arbeit/schnell" "$arbeit/$v" > "$arbeit/diff.$v"; then
        echo "FEHLER: $v weicht ab"; head -20 "$arbeit/diff.$v"; fehler=1
    fi
done
exit $fehler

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
#   vergleich.sh SCHRANKEN SCHRANKEN_EXAKT [SCHRANKEN_GRENZE]
# AUFTRAEGE="e:97 ve:97 se:110" runs these jobs instead (code:m, the jobs of
# one code in their order in its directory); each job must then have run to
# its end (some write no result files, as se 203).
set -euo pipefail
[ $# -ge 2 ] || { echo "vergleich.sh SCHRANKEN SCHRANKEN_EXAKT [SCHRANKEN_GRENZE]" >&2; exit 2; }
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
liste="4 5 7 8 10 11 13 14 16 17 19 20 21 22 23 25 26 28 29 32 40"
codes="e ve ee eve se sve ge gve f-e f+e f-ve f+ve"
auftraege="${AUFTRAEGE:-}"
if [ -n "$auftraege" ]; then
    codes="$(for a in $auftraege; do echo "${a%%:*}"; done | awk '!gesehen[$0]++')"
fi
# The m of code $1, in order.
werte() {
    if [ -z "$auftraege" ]; then echo $liste; return; fi
    for a in $auftraege; do
        if [ "${a%%:*}" = "$1" ]; then echo "${a#*:}"; fi
    done
}
lauf() { # program directory code
    mkdir -p "$2/daten" "$2/daten.schnell"
    for m in $(werte "$3"); do printf '%s %d\n' "$3" "$m"; done > "$2/schranken.config.txt"
    (cd "$2" && "$1" > log 2> fehler; echo "status $?" >> log)
    sed -i -E 's/Programmzeit = [0-9.]+/Programmzeit = X/g; s/[0-9]+\.[0-9]{3}/T/g' "$2/log"
    for f in "$2"/daten*/*.txt; do
        [ -e "$f" ] && sed -i -E 's/^CPU-Zeit = .*/CPU-Zeit = X/' "$f"
    done
    return 0
}
programme=("$@")
varianten=(schnell exakt grenze)
for c in $codes; do
    for i in "${!programme[@]}"; do
        lauf "${programme[$i]}" "$arbeit/${varianten[$i]}/$c" "$c" &
    done
    while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n; done
done
wait
fehler=0
# Every code must have written results of its own for every m; of a given
# list every job must have ended.
for c in $codes; do
    if [ -z "$auftraege" ]; then
        [ "$(find "$arbeit/schnell/$c"/daten* -type f | wc -l)" -ge 40 ] ||
            { echo "FEHLER: zu wenige Ergebnisdateien fuer $c"; fehler=1; }
    elif grep -qvE '^(fertig|nicht geloest) ' "$arbeit/schnell/$c/schranken.config.txt"; then
        echo "FEHLER: nicht jeder Auftrag fuer $c ist beendet"; fehler=1
    fi
done
for v in "${varianten[@]:1:$(($# - 1))}"; do
    if ! diff -r "$arbeit/schnell" "$arbeit/$v" > "$arbeit/diff.$v"; then
        echo "FEHLER: $v weicht ab"; head -20 "$arbeit/diff.$v"; fehler=1
    fi
done
exit $fehler

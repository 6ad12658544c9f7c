#!/bin/bash
# The worker of a test build against its all-CLN worker (tests/schranken_exakt,
# built with NUR_EXAKT) at m beyond the tests: result files (CPU-Zeit masked),
# progress output (time figures masked) and job files must be identical, as in
# the differential test tests/schnellweg/vergleich.sh, which runs the jobs. Two
# codes at a time, each with both workers.
#   bash bench/schranken_exakt_vergleich.sh [BUILD]     (default BUILD: build)
# The jobs: e and ve at 127, 149 and 157, then se and sve at 203 and 208.
set -euo pipefail
quellen="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$quellen/build}" && pwd)"
fehler=0
for auftraege in "e:127 ve:127 e:149 ve:149 e:157 ve:157" \
                 "se:203 sve:203 se:208 sve:208"; do
    beginn=$SECONDS
    if AUFTRAEGE="$auftraege" bash "$quellen/tests/schnellweg/vergleich.sh" \
        "$build/bin/schranken" "$build/tests/schranken_exakt"; then
        ergebnis=gleich
    else
        ergebnis=VERSCHIEDEN
        fehler=1
    fi
    echo "$auftraege: $ergebnis ($((SECONDS - beginn)) s)"
done
exit $fehler

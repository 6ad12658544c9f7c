#!/bin/bash
# The pivot path: jobs whose vertices and exchange counts the tie rules of the
# simplex routines decide give exactly the result files and exchange counts of
# the fixtures in tests/daten/pfad (see its README); the plain jobs' vertices
# are checked against the systems built from the definitions as well.
set -euo pipefail
: "${BIN:?}" "${QUELLEN:?}"
pfad="$QUELLEN/tests/daten/pfad"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0
for erwartet in "$pfad"/*/; do
    job="$(basename "$erwartet")"
    code="${job%.*}" m="${job##*.}"
    d="$arbeit/$job"
    mkdir -p "$d/daten" "$d/daten.schnell"
    printf '%s %d\n' "$code" "$m" > "$d/schranken.config.txt"
    (cd "$d" && "$BIN/schranken" > log)
    mkdir "$d/ergebnis"
    for f in "$d"/daten*/*.txt; do
        sed -E 's/^CPU-Zeit = .*/CPU-Zeit = 0.000/' "$f" > "$d/ergebnis/$(basename "$f")"
    done
    grep -E 'Basisaustauschschritte|^\.*[0-9]+( - Abbruch\.)?$' "$d/log" > "$d/ergebnis/austausche.txt"
    if ! diff -r "$erwartet" "$d/ergebnis" --exclude=README > "$d/diff"; then
        echo "FEHLER: $code $m weicht vom festgehaltenen Pivotpfad ab"; head -20 "$d/diff"; fehler=1
    fi
    case $code in
        e|ve) python3 "$QUELLEN/tests/daten/schranken/ecken_pruefen.py" "$d/daten" "$code" "$m" ;;
    esac
done
exit $fehler

#!/bin/bash
# This build against a reference build on worker-written files:
#   bash bench/ausgabe_vergleich.sh BIN REFERENZ_BIN    (the bin/ folders of two builds)
# 1. The worker: every job code runs for m = 4 .. 40 in a directory of its own
#    with both builds; result files (CPU-Zeit masked), progress output (time
#    figures masked) and job files must be identical.
# 2. The reports: daten/ and daten.schnell/ are put together from the
#    reference worker's files of several codes, with gaps and incomplete
#    triples; every option word of the help text runs over single m, ranges
#    and third numbers in both directories with both builds. Standard output,
#    standard error and exit status must be identical, except where the
#    reference stopped with an assertion (status 134): there the new build
#    must print the same standard output and the same assertion message (its
#    source position masked) and end with status 1.
set -uo pipefail
neu="$(cd "${1:?usage: ausgabe_vergleich.sh BIN REFERENZ_BIN}" && pwd)"
ref="$(cd "${2:?usage: ausgabe_vergleich.sh BIN REFERENZ_BIN}" && pwd)"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0
liste=""
for m in $(seq 4 40); do [ $((m % 6)) -ne 0 ] && liste="$liste $m"; done
codes="e ve ee eve se sve ge gve f-e f+e f-ve f+ve"

# --- 1. the worker -----------------------------------------------------------
lauf() { # program directory code
    mkdir -p "$2/daten" "$2/daten.schnell"
    for m in $liste; do printf '%s %d\n' "$3" "$m"; done > "$2/schranken.config.txt"
    (cd "$2" && "$1" > log 2> fehler; echo "status $?" >> log)
    sed -E 's/Programmzeit = [0-9.]+/Programmzeit = X/g; s/[0-9]+\.[0-9]{3}/T/g' "$2/log" > "$2/log.maskiert"
    mkdir -p "$2/maskiert"
    for f in "$2"/daten*/*.txt; do
        [ -e "$f" ] || continue
        local ziel="$2/maskiert/$(basename "$(dirname "$f")")"
        mkdir -p "$ziel"
        sed -E 's/^CPU-Zeit = .*/CPU-Zeit = X/' "$f" > "$ziel/$(basename "$f")"
    done
    return 0
}
for c in $codes; do
    lauf "$neu/schranken" "$arbeit/neu/$c" "$c" &
    lauf "$ref/schranken" "$arbeit/ref/$c" "$c" &
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n; done
done
wait
dateien=0
for c in $codes; do
    for teil in log.maskiert fehler schranken.config.txt; do
        cmp -s "$arbeit/neu/$c/$teil" "$arbeit/ref/$c/$teil" ||
            { echo "FEHLER schranken $c: $teil weicht ab"; fehler=1; }
    done
    diff -r "$arbeit/neu/$c/maskiert" "$arbeit/ref/$c/maskiert" > /dev/null ||
        { echo "FEHLER schranken $c: Ergebnisdateien weichen ab"; fehler=1; }
    dateien=$((dateien + $(find "$arbeit/ref/$c/maskiert" -type f | wc -l)))
done
echo "schranken: ${codes// /, }; m =$liste: $dateien Ergebnisdateien verglichen"

# --- 2. the reports ----------------------------------------------------------
# nimm CODE VERZEICHNIS ART VON BIS: the files of kind ART for VON <= m <= BIS
# from the reference run of CODE.
d="$arbeit/berichte"
mkdir -p "$d/daten" "$d/daten.schnell"
nimm() {
    local m
    for m in $liste; do
        [ "$m" -ge "$4" ] && [ "$m" -le "$5" ] || continue
        cp "$arbeit/ref/$1/$2/$3.$m".*txt "$d/$2/" 2> /dev/null
    done
    return 0
}
for art in e.min e.max; do nimm e daten $art 4 22; nimm ee daten $art 23 40; done
for art in ve.min ve.max; do nimm ve daten $art 4 25; nimm eve daten $art 26 40; done
for art in e.min e.max; do nimm se daten.schnell $art 4 16; nimm ge daten.schnell $art 17 28; done
for art in ve.min ve.max; do nimm sve daten.schnell $art 4 19; nimm gve daten.schnell $art 20 31; done
nimm f-e daten.schnell e.min 29 40; nimm f+e daten.schnell e.max 29 40
nimm f-ve daten.schnell ve.min 32 40; nimm f+ve daten.schnell ve.max 32 40
# Gaps and incomplete triples: a summary, a table or a whole kind missing.
for v in daten daten.schnell; do
    rm -f "$d/$v/e.min.13.txt" "$d/$v/e.max.14.Z.txt" "$d/$v/ve.min.17.N.txt" \
        "$d/$v/ve.max.19".*txt "$d/$v"/*.23.*txt "$d/$v/e.min.35.Z.txt" "$d/$v/e.min.35.N.txt" \
        "$d/$v/ve.max.37.txt" "$d/$v/e.max.20.N.txt" "$d/$v/ve.min.10.txt"
done

woerter=$("$ref/ausgabe" | grep -o '^ausgabe -[a-z0-9_]*' | sort -u | sed 's/^ausgabe //')
einzel="4 5 7 8 10 13 14 17 19 20 23 25 31 35 37 40 6 3"
bereiche="5_40 4_40 7_7 12_12 10_25 29_40 13_14 1_10 20_10"
dritte="0 1 2 3 5 12"
aufrufe="$arbeit/aufrufe"
: > "$aufrufe"
for w in $woerter; do
    for m in $einzel; do echo "$w $m" >> "$aufrufe"; done
    for b in $bereiche; do
        echo "$w ${b/_/ }" >> "$aufrufe"
        for z in $dritte; do echo "$w ${b/_/ } $z" >> "$aufrufe"; done
    done
    echo "$w" >> "$aufrufe"
done
echo "" >> "$aufrufe"

gleich=0 abbruch=0 anzahl=0
for v in daten daten.schnell; do
    while IFS= read -r aufruf; do
        # shellcheck disable=SC2086
        { (cd "$d/$v" && "$ref/ausgabe" $aufruf > "$arbeit/r.out" 2> "$arbeit/r.err"); echo $? > "$arbeit/r.rc"; } 2> /dev/null
        # shellcheck disable=SC2086
        { (cd "$d/$v" && "$neu/ausgabe" $aufruf > "$arbeit/n.out" 2> "$arbeit/n.err"); echo $? > "$arbeit/n.rc"; } 2> /dev/null
        anzahl=$((anzahl + 1))
        if cmp -s "$arbeit/r.out" "$arbeit/n.out" && cmp -s "$arbeit/r.err" "$arbeit/n.err" &&
            cmp -s "$arbeit/r.rc" "$arbeit/n.rc"; then
            gleich=$((gleich + 1))
            continue
        fi
        if [ "$(cat "$arbeit/r.rc")" = 134 ] && [ "$(cat "$arbeit/n.rc")" = 1 ] &&
            cmp -s "$arbeit/r.out" "$arbeit/n.out" &&
            cmp -s <(sed -E 's/^[^:]*:[0-9]+: failed assertion/P: failed assertion/' "$arbeit/r.err") \
                <(sed -E 's/^[^:]*:[0-9]+: failed assertion/P: failed assertion/' "$arbeit/n.err"); then
            abbruch=$((abbruch + 1))
            continue
        fi
        fehler=1
        echo "FEHLER $v: ausgabe $aufruf: Status $(cat "$arbeit/r.rc") -> $(cat "$arbeit/n.rc")"
        diff "$arbeit/r.out" "$arbeit/n.out" | head -5
        diff "$arbeit/r.err" "$arbeit/n.err" | head -5
    done < "$aufrufe"
done
echo "ausgabe: $anzahl Aufrufe in daten/ und daten.schnell/: $gleich gleich," \
    "$abbruch Zusicherung -> Status 1, $((anzahl - gleich - abbruch)) verschieden"
exit $fehler

#!/bin/bash
# The bounds tables, the direction counts, the verification and the CPU times
# on result files that the worker wrote: tests/daten/worker/daten and
# daten.schnell when they are there, otherwise files that $BIN/schranken
# writes here for m = 4 .. 10. Each report is compared with what awk reads
# from the same files.
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
A="$BIN/ausgabe"
if [ -d "$QUELLEN/tests/daten/worker/daten" ]; then
    cp -r "$QUELLEN/tests/daten/worker/daten" "$arbeit/daten"
    [ -d "$QUELLEN/tests/daten/worker/daten.schnell" ] &&
        cp -r "$QUELLEN/tests/daten/worker/daten.schnell" "$arbeit/daten.schnell"
    von=5; bis=30
else
    mkdir "$arbeit/daten" "$arbeit/daten.schnell"
    printf 'e %d\nve %d\n' 5 5 7 7 8 8 10 10 > "$arbeit/schranken.config.txt"
    printf 'se 10\nsve 10\nse 7\nsve 7\n' >> "$arbeit/schranken.config.txt"
    (cd "$arbeit" && "$BIN/schranken" > schranken.log) || { echo "FEHLER schranken"; exit 1; }
    von=5; bis=10
fi

# Bound of a summary as the tables print it ("Z" or "Z/N"), or "?".
schranke() {
    [ -f "$1" ] || { echo '?'; return; }
    awk -F'[ =/]+' '/^(minimum|maximum) = / { if ($3 == 1) print $2; else print $2 "/" $3 }' "$1"
}
# Number of directions r whose diagonal cell equals the bound of the summary.
anzahl() { # stem m
    local s="$1.$2.txt" z="$1.$2.Z.txt" n="$1.$2.N.txt"
    [ -f "$s" ] && [ -f "$z" ] && [ -f "$n" ] || return
    awk -v m="$2" 'FILENAME == ARGV[1] && /^(minimum|maximum) = / { split($3, b, "/") }
        FILENAME == ARGV[2] { for (j = 1; j <= NF; j++) Z[FNR, j] = $j }
        FILENAME == ARGV[3] { for (j = 1; j <= NF; j++) N[FNR, j] = $j }
        END { k = int(m / 2); c = 0
              for (i = 1; i <= k; i++) if (Z[i, i] == b[1] && N[i, i] == b[2]) c++
              printf "%d", c }' "$s" "$z" "$n"
}
# Verdict of a table pair: OK, 1 (fewer than n*n values), 2 (a zero on the
# diagonal), nothing when a table is missing.
urteil() { # stem m
    local z="$1.$2.Z.txt" n="$1.$2.N.txt"
    [ -f "$z" ] && [ -f "$n" ] || return
    awk -v m="$2" '{ for (j = 1; j <= NF; j++) { w[FILENAME, zahl[FILENAME]++] = $j } }
        END { k = int(m / 2)
              for (f in zahl) if (zahl[f] < k * k) { printf "1"; exit }
              for (f in zahl) for (i = 0; i < k; i++) if (w[f, i * k + i] == 0) { printf "2"; exit }
              printf "OK" }' "$z" "$n"
}

for ordner in "$arbeit/daten" "$arbeit/daten.schnell"; do
    [ -d "$ordner" ] || continue
    cd "$ordner"
    [ -n "$(ls)" ] || continue
    for familie in e ve; do
        erw="$arbeit/erw_s$familie"
        if [ $familie = e ]; then
            printf '+------------------------------------+\n| Schranken fuer egalitaere Gewichte |\n+------------------------------------+\n' > "$erw"
            opt=-se
        else
            printf '+-------------------------------------------------+\n| Schranken fuer vollstaendig egalitaere Gewichte |\n+-------------------------------------------------+\n' > "$erw"
            opt=-sve
        fi
        printf 'm\tMinimum\t\tMaximum\n' >> "$erw"
        for m in $(seq $von $bis); do
            [ $((m % 6)) = 0 ] && continue
            lo=$(schranke $familie.min.$m.txt); hi=$(schranke $familie.max.$m.txt)
            if [ "$lo" != '?' ] && [ "$hi" != '?' ]; then printf '%d\t' $m; else printf '(%d)\t' $m; fi >> "$erw"
            printf '%s\t\t%s\n' "$lo" "$hi" >> "$erw"
        done
        "$A" $opt $von $bis > "$arbeit/aus"
        cmp -s "$erw" "$arbeit/aus" || { echo "FEHLER $opt in $ordner"; diff "$erw" "$arbeit/aus"; fehler=1; }
    done

    erw="$arbeit/erw_pa"
    printf '# Anzahl erreichbarer Richtungen fuer Gewichte\n' > "$erw"
    printf '# m\tMinimum, egalitaer\tMaximum, egalitaer\tMinimum, vollstaendig egalitaer\tMaximum, vollstaendig egalitaer\n#\n' >> "$erw"
    erwu="$arbeit/erw_u"
    : > "$erwu"
    for m in $(seq $von $bis); do
        [ $((m % 6)) = 0 ] && continue
        printf '%d\t%s\t%s\t%s\t%s\n' $m "$(anzahl e.min $m)" "$(anzahl e.max $m)" \
            "$(anzahl ve.min $m)" "$(anzahl ve.max $m)" >> "$erw"
        printf '%d\t%s\t%s\t\t%s\t%s\n' $m "$(urteil e.min $m)" "$(urteil e.max $m)" \
            "$(urteil ve.min $m)" "$(urteil ve.max $m)" >> "$erwu"
    done
    "$A" -pa $von $bis > "$arbeit/aus"
    cmp -s "$erw" "$arbeit/aus" || { echo "FEHLER -pa in $ordner"; diff "$erw" "$arbeit/aus"; fehler=1; }
    "$A" -u $von $bis | tail -n +10 > "$arbeit/aus"
    cmp -s "$erwu" "$arbeit/aus" || { echo "FEHLER -u in $ordner"; diff "$erwu" "$arbeit/aus"; fehler=1; }

    # The total of -ze: the sum of the CPU-Zeit of the e.min summaries of the range.
    summe=$(for m in $(seq $von $bis); do [ -f e.min.$m.txt ] && cat e.min.$m.txt; done |
        awk '/^CPU-Zeit = / { s += $3 } END { printf "%.3f", s }')
    ist=$("$A" -ze $von $bis | awk '/Minimieren:/ { print $2 }')
    [ "$ist" = "$summe" ] || { echo "FEHLER -ze in $ordner: $ist statt $summe"; fehler=1; }
done
exit $fehler

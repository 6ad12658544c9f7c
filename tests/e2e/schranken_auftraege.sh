#!/bin/bash
# The bounds worker on a job file of lines that are jobs and lines that are
# not: the job file afterwards, the whole progress output (processor times
# masked), the result files of m = 5 and m = 4 as derived by hand, and every
# stored vertex of e and ve for several m checked with exact arithmetic.
set -euo pipefail
: "${BIN:?}" "${QUELLEN:?}"
daten="$QUELLEN/tests/daten/schranken"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
mkdir daten daten.schnell

fehler() { echo "FEHLER: $*" >&2; exit 1; }
vergleiche() {  # erwartet-datei ist-datei
    diff -u "$1" "$2" >&2 || fehler "$2 weicht ab"
}
maskiere() { sed 's/Programmzeit = [0-9]*\.[0-9][0-9][0-9]/Programmzeit = T/'; }

# A stale claimed line, a job without a blank, lines with a leading blank, a code without number, a
# code in capitals, a comment, a job with further words, refused m (multiple
# of 6, below 4, beyond every int), e 4 whose equations fix every weight, and
# an open last line without a newline.
printf '%s\n' '# Auftraege fuer den Test' '(mache 10 ve)' 'e 5' 've5' ' e 8' 'e' 'E 7' '#e 7' \
    've7 mit weiteren Worten' 'e 12' 'e 3' 'e 99999999999' 'e 4' 've 4' > schranken.config.txt
printf 'e5' >> schranken.config.txt

status=0
"$BIN/schranken" > ausgabe.txt 2> fehler.txt || status=$?
[ "$status" -eq 0 ] || fehler "Exit-Status $status"
[ ! -s fehler.txt ] || fehler "Ausgabe auf stderr: $(cat fehler.txt)"

cat > auftraege.erwartet <<'ENDE'
# Auftraege fuer den Test
(mache 10 ve)
fertig 5 e
fertig 5 ve
 e 8
e
E 7
#e 7
fertig 7 ve
nicht geloest 12 e
nicht geloest 3 e
nicht geloest 99999999999 e
fertig 4 e
fertig 4 ve
fertig 5 e
ENDE
vergleiche auftraege.erwartet schranken.config.txt
maskiere < ausgabe.txt > ausgabe.maskiert
vergleiche "$daten/auftraege.ausgabe" ausgabe.maskiert
[ -z "$(ls -d schranken.config.txt.tmp* 2>/dev/null)" ] || fehler "temporaere Kopie uebrig"

# Only the triples of the jobs that ran; e 4 writes none.
ls daten > dateien.txt
cat > dateien.erwartet <<'ENDE'
e.max.5.N.txt
e.max.5.Z.txt
e.max.5.txt
e.min.5.N.txt
e.min.5.Z.txt
e.min.5.txt
ve.max.4.N.txt
ve.max.4.Z.txt
ve.max.4.txt
ve.max.5.N.txt
ve.max.5.Z.txt
ve.max.5.txt
ve.max.7.N.txt
ve.max.7.Z.txt
ve.max.7.txt
ve.min.4.N.txt
ve.min.4.Z.txt
ve.min.4.txt
ve.min.5.N.txt
ve.min.5.Z.txt
ve.min.5.txt
ve.min.7.N.txt
ve.min.7.Z.txt
ve.min.7.txt
ENDE
vergleiche dateien.erwartet dateien.txt
[ -z "$(ls daten.schnell)" ] || fehler "daten.schnell/ nicht leer"

# m = 5: 2 w1 + 2 w2 = 5 with w2 <= 2 w1 and w1 <= 2 w2 gives the vertices
# (5/6, 5/3) and (5/3, 5/6). m = 4 (fully egalitarian): w2 = 2, 2 w1 = 2.
pruefe_datei() {  # name inhalt
    printf "$2" > erwartet.txt
    vergleiche erwartet.txt "daten/$1"
}
pruefe_zeit() {  # name erste-zwei-zeilen
    printf "$2" > erwartet.txt
    head -n 2 "daten/$1" > ist.txt
    vergleiche erwartet.txt ist.txt
    tail -n 1 "daten/$1" | grep -Eqx 'CPU-Zeit = [0-9]+\.[0-9]{3}' || fehler "$1: CPU-Zeit-Zeile"
    [ "$(wc -l < "daten/$1")" -eq 3 ] || fehler "$1: nicht drei Zeilen"
}
pruefe_zeit e.min.5.txt 'm = 5\nminimum = 5/6\n'
pruefe_datei e.min.5.Z.txt '5\t5\n5\t5\n'
pruefe_datei e.min.5.N.txt '6\t3\n3\t6\n'
pruefe_zeit e.max.5.txt 'm = 5\nmaximum = 5/3\n'
pruefe_datei e.max.5.Z.txt '5\t5\n5\t5\n'
pruefe_datei e.max.5.N.txt '3\t6\n6\t3\n'
for art in min max; do
    cmp -s "daten/e.$art.5.Z.txt" "daten/ve.$art.5.Z.txt" || fehler "ve.$art.5.Z.txt"
    cmp -s "daten/e.$art.5.N.txt" "daten/ve.$art.5.N.txt" || fehler "ve.$art.5.N.txt"
    pruefe_datei "ve.$art.4.Z.txt" '1\t2\n1\t2\n'
    pruefe_datei "ve.$art.4.N.txt" '1\t1\n1\t1\n'
done
pruefe_zeit ve.min.5.txt 'm = 5\nminimum = 5/6\n'
pruefe_zeit ve.max.5.txt 'm = 5\nmaximum = 5/3\n'
pruefe_zeit ve.min.4.txt 'm = 4\nminimum = 1/1\n'
pruefe_zeit ve.max.4.txt 'm = 4\nmaximum = 2/1\n'

# The CPU time of a maximum file includes the minimum phase.
for f in e.5 ve.5 ve.7 ve.4; do
    min=$(sed -n 's/^CPU-Zeit = //p' "daten/${f%%.*}.min.${f#*.}.txt")
    max=$(sed -n 's/^CPU-Zeit = //p' "daten/${f%%.*}.max.${f#*.}.txt")
    awk -v a="$min" -v b="$max" 'BEGIN { exit !(a <= b) }' || fehler "$f: CPU-Zeit max < min"
done

# More m for both families; every stored vertex checked independently.
printf '%s\n' 'e 7' 've 7' 'e 8' 've 8' 'e 10' 've 10' 'e 11' 've 11' 'e 13' 've 13' \
    'e 25' 've 25' > schranken.config.txt
"$BIN/schranken" > ausgabe2.txt
grep -c '^fertig [0-9]* v\?e$' schranken.config.txt | grep -qx 12 || fehler "nicht alle fertig"
python3 "$daten/ecken_pruefen.py" daten e 5 7 8 10 11 13 25
python3 "$daten/ecken_pruefen.py" daten ve 4 5 7 8 10 11 13 25
echo "schranken_auftraege: ok"

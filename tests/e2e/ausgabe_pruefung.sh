#!/bin/bash
# The verification of the vertex tables (-u) and the CPU-time tables (-ze,
# -zve) on the hand-made result files of tests/daten/rahmen/ergebnisse (the
# list of what each m holds is in ausgabe_tabellen.sh). Expected texts are
# written out here from the report formats; the time totals are summed here
# from the CPU-Zeit lines of the fixture.
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cp -r "$QUELLEN/tests/daten/rahmen/ergebnisse" "$arbeit/daten"
cd "$arbeit/daten"
A="$BIN/ausgabe"

source "$QUELLEN/tests/e2e/pruefe.bash"

# --- verification -----------------------------------------------------------
# 5: complete; 7: only e.min; 8: e.max has 0/0 on the diagonal, ve.max is all
# 0/0, ve.min separated by blanks; 10, 11: complete egalitaer tables;
# 13: a stray token (e.min), one value short (e.max), a zero on the diagonal
# before a short end (ve.min), 0/0 only off the diagonal (ve.max);
# 14: a numerator table without denominator table.
{
    printf '+-----------------------------------------------------------+\n'
    printf '|    Schranken f\xfcr Gewichte, berechnete Werte \xfcberpr\xfcfen    |\n'
    printf '+-----------------------------------------------------------+\n'
    printf '+ [leer] : Datei(en) nicht vorhanden                        +\n'
    printf '+ 1      : Datei(en) nicht vollstaendig                     +\n'
    printf '+ 2      : Es kommen falsche Werte vor.                     +\n'
    printf '+-----------------------------------------------------------+\n'
    printf '\tegalit\xe4r\t\tvollst\xe4ndig egalit\xe4r\n'
    printf 'm\tMinimum\tMaximum\t\tMinimum\tMaximum\n'
} > "$arbeit/u_kopf"
{
    cat "$arbeit/u_kopf"
    printf '5\tOK\tOK\t\tOK\tOK\n'
    printf '7\tOK\t\t\t\t\n'
    printf '8\tOK\t2\t\tOK\t2\n'
    printf '9\t\t\t\t\t\n'
    printf '10\tOK\tOK\t\t\t\n'
    printf '11\tOK\tOK\t\t\t\n'
    printf '13\t1\t1\t\t1\tOK\n'
    printf '14\t\t\t\t\t\n'
} > "$arbeit/u"
pruefe "-u 5 14" 0 "$arbeit/u" -- "$A" -u 5 14

# Cases of one kind each, m = 5 (n = 2) and m = 7 (n = 3): a table that ends
# without newline is complete; a zero numerator on the diagonal is 2, and so
# is a zero denominator under a numerator that is not 0; 0/0 off the diagonal
# is no wrong value. A table that breaks the form (a value beyond n*n, a
# value above 4294967295, a sign, a denominator 0 under a numerator 1 off the
# diagonal) is 1, and a message names the file; the report goes on.
mkdir "$arbeit/u2" && cd "$arbeit/u2"
printf '1\t1\n1\t1' > e.min.5.Z.txt; printf '1\t1\n1\t1' > e.min.5.N.txt
printf '1\t1\n1\t1\n0\n' > e.max.5.Z.txt; printf '1\t1\n1\t1\n' > e.max.5.N.txt
printf '0\t1\n1\t1\n' > ve.min.5.Z.txt; printf '3\t1\n1\t1\n' > ve.min.5.N.txt
printf '1\t0\n0\t1\n' > ve.max.5.Z.txt; printf '1\t0\n0\t1\n' > ve.max.5.N.txt
eins='1\t1\t1\n1\t1\t1\n1\t1\t1\n'
printf "$eins" > e.min.7.Z.txt; printf '1\t1\t1\n1\t0\t1\n1\t1\t1\n' > e.min.7.N.txt
printf "$eins" > e.max.7.Z.txt; printf '1\t1\t1\n1\t1\t0\n1\t1\t1\n' > e.max.7.N.txt
printf '1\t1\t1\n1\t-0\t1\n1\t1\t1\n' > ve.min.7.Z.txt; printf "$eins" > ve.min.7.N.txt
printf '1\t1\t1\n1\t1\t1\n1\t1\t4294967296\n' > ve.max.7.Z.txt; printf "$eins" > ve.max.7.N.txt
{ cat "$arbeit/u_kopf"; printf '5\tOK\t1\t\t2\tOK\n7\t2\t1\t\t1\t1\n'; } > "$arbeit/u2erw"
pruefe "-u Grenzfaelle" 0 "$arbeit/u2erw" -- "$A" -u 5 7
for meldung in "e.max.5.Z.txt: Zeile 3, Spalte 1: mehr als 2 x 2 Werte" \
    "e.max.7.Z.txt, e.max.7.N.txt: Zeile 2, Spalte 3: Nenner 0 unter Zaehler 1" \
    "ve.min.7.Z.txt: Zeile 2, Spalte 2: kein Wert aus Dezimalziffern" \
    "ve.max.7.Z.txt: Zeile 3, Spalte 3: Wert ausserhalb von 0 .. 4294967295"; do
    grep -qxF "ausgabe: $meldung" "$arbeit/err" || { echo "FEHLER -u Grenzfaelle: keine Meldung $meldung"; cat "$arbeit/err"; fehler=1; }
done
[ "$(wc -l < "$arbeit/err")" = 4 ] || { echo "FEHLER -u Grenzfaelle: Meldungen"; cat "$arbeit/err"; fehler=1; }
cd "$arbeit/daten"

# --- CPU times --------------------------------------------------------------
# Totals: the CPU-Zeit of every summary that is read, summed here with awk
# from the files the report must count (garbled ones left out).
summe() { awk '/^CPU-Zeit = / { s += $3 } END { printf "%.3f", s }' "$@"; }
e_min=$(summe e.min.5.txt e.min.7.txt e.min.8.txt e.min.10.txt)
e_max=$(summe e.max.5.txt e.max.8.txt e.max.10.txt e.max.11.txt)
ve_min=$(summe ve.min.5.txt ve.min.8.txt)
ve_max=$(summe ve.max.5.txt ve.max.8.txt ve.max.14.txt)
{
    printf '+---------------------------------------+\n'
    printf '| benoetigte CPU-Zeit um Schranken      |\n'
    printf '| fuer egalitaere Gewichte zu berechnen |\n'
    printf '+---------------------------------------+\n'
    printf ' \tCPU-Zeit\tCPU-Zeit\n'
    printf 'm\tMinimum\t\tMaximum\n'
    printf '5\t0.007\t\t12.050\n'
    printf '6\t0\t\t0\n'
    printf '7\t0.250\t\t0\n'
    printf '8\t1.500\t\t2.125\n'
    printf '9\t0\t\t0\n'
    printf '10\t0.010\t\t0.020\n'
    printf '11\t0\t\t0.201\n'
    printf '12\t0\t\t0\n'
    printf '13\t0\t\t0\n'
    printf '14\t0\t\t0\n'
    printf '\nGesamtzeit m=5...14:\n'
    printf '\tMinimieren: %s Sekunden\n' "$e_min"
    printf '\tMaximieren: %s Sekunden\n\n' "$e_max"
} > "$arbeit/ze"
pruefe "-ze 5 14" 0 "$arbeit/ze" -- "$A" -ze 5 14
[ "$e_min" = 1.767 ] && [ "$e_max" = 14.396 ] || { echo "FEHLER Summen der Vorlage: $e_min $e_max"; fehler=1; }

{
    printf '+----------------------------------------------------+\n'
    printf '| benoetigte CPU-Zeit um Schranken                   |\n'
    printf '| fuer vollstaendig egalitaere Gewichte zu berechnen |\n'
    printf '+----------------------------------------------------+\n'
    printf ' \tCPU-Zeit\tCPU-Zeit\n'
    printf 'm\tMinimum\t\tMaximum\n'
    printf '5\t0.007\t\t12.050\n'
    printf '6\t0\t\t0\n'
    printf '7\t0\t\t0\n'
    printf '8\t0.000\t\t3.001\n'
    printf '9\t0\t\t0\n'
    printf '10\t0\t\t0\n'
    printf '11\t0\t\t0\n'
    printf '12\t0\t\t0\n'
    printf '13\t0\t\t0\n'
    printf '14\t0\t\t0.900\n'
    printf '\nGesamtzeit m=5...14:\n'
    printf '\tMinimieren: %s Sekunden\n' "$ve_min"
    printf '\tMaximieren: %s Sekunden\n\n' "$ve_max"
} > "$arbeit/zve5"
pruefe "-zve 5 14" 0 "$arbeit/zve5" -- "$A" -zve 5 14

# A directory without summaries: a line of zeros for every m, multiples of 6
# included, and totals of 0.000.
mkdir "$arbeit/leer" && cd "$arbeit/leer"
{
    head -6 "$arbeit/ze"
    for m in 5 6 7 8; do printf '%d\t0\t\t0\n' $m; done
    printf '\nGesamtzeit m=5...8:\n\tMinimieren: 0.000 Sekunden\n\tMaximieren: 0.000 Sekunden\n\n'
} > "$arbeit/zeleer"
pruefe "-ze leer" 0 "$arbeit/zeleer" -- "$A" -ze 5 8

# A maximum summary of two lines lacks its CPU line: it is named and counts
# as missing, while the complete minimum summary of the same m is counted.
printf 'm = 5\nminimum = 1/2\nCPU-Zeit = 0.500\n' > e.min.5.txt
printf 'm = 5\nmaximum = 1/2\n' > e.max.5.txt
{
    head -6 "$arbeit/ze"
    printf '5\t0.500\t\t0\n'
    for m in 6 7 8; do printf '%d\t0\t\t0\n' $m; done
    printf '\nGesamtzeit m=5...8:\n\tMinimieren: 0.500 Sekunden\n\tMaximieren: 0.000 Sekunden\n\n'
} > "$arbeit/ze2"
pruefe "-ze zweizeilig" 0 "$arbeit/ze2" -- "$A" -ze 5 8
printf 'ausgabe: e.max.5.txt: Zeile 3, Spalte 1: Datei endet in "CPU-Zeit = <Sekunden>.<drei Ziffern>"\n' |
    cmp -s - "$arbeit/err" || { echo "FEHLER -ze zweizeilig: Meldung"; cat "$arbeit/err"; fehler=1; }

exit $fehler

#!/bin/bash
# The listing of one m (-e, -ve), the bounds tables (-se, -sve), LaTeX rows
# (-l) and plot columns (-ps, -pa), on the hand-made result files of
# tests/daten/rahmen/ergebnisse:
#   5   both families, the exact values (2 w1 + 2 w2 = 5: bounds 5/6 and 5/3)
#   7   only the egalitaer minimum (1/3, attained in directions 1 and 3)
#   8   all kinds; e.max has a row 0/0, ve.min is separated by blanks,
#       ve.max stores 0/0 and is written on one line
#   10  the largest value the format holds (4294967295/2); e.max attains its
#       bound 3 only off the diagonal
#   11  garbled summaries (e.min "1/x", ve.min "minimum:", ve.max "0,300")
#   13  tables only (a stray token, short tables, zeros)
#   14  ve.max with summary and numerator table, no denominator table
# The expected texts are written out here from the report formats.
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cp -r "$QUELLEN/tests/daten/rahmen/ergebnisse" "$arbeit/daten"
cd "$arbeit/daten"
A="$BIN/ausgabe"

source "$QUELLEN/tests/e2e/pruefe.bash"

# --- listing of one m -------------------------------------------------------
{
    printf '+----------------------------------------------------\n'
    printf '| Schranken fuer egalitaere Gewichte: m = 5\n'
    printf '+--------------------------------------------------------------\n'
    printf 'm = 5\nminimum = 5/6\nCPU-Zeit = 0.007\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i minimiert wurde:\n'
    printf '5/6\t5/3\n5/3\t5/6\n'
    printf 'm = 5\nmaximum = 5/3\nCPU-Zeit = 12.050\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i maximiert wurde:\n'
    printf '5/3\t5/6\n5/6\t5/3\n'
} > "$arbeit/e5"
pruefe "-e 5" 0 "$arbeit/e5" -- "$A" -e 5

{
    printf '+----------------------------------------------------\n'
    printf '| Schranken fuer vollstaendig egalitaere Gewichte: m = 8\n'
    printf '+--------------------------------------------------------------\n'
    printf 'm = 8\nminimum = 3/4\nCPU-Zeit = 0.000\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i minimiert wurde:\n'
    printf '3/4\t1\t3/4\t1\n1\t3/4\t1\t1\n3/4\t1\t3/4\t1\n1\t1\t1\t3/4\n'
    printf 'm = 8\nmaximum = 0/0\nCPU-Zeit = 3.001\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i maximiert wurde:\n'
    for i in 1 2 3 4; do printf '0/0\t0/0\t0/0\t0/0\n'; done
} > "$arbeit/ve8"
pruefe "-ve 8" 0 "$arbeit/ve8" -- "$A" -ve 8

{
    printf '+----------------------------------------------------\n'
    printf '| Schranken fuer egalitaere Gewichte: m = 10\n'
    printf '+--------------------------------------------------------------\n'
    printf 'm = 10\nminimum = 4294967295/2\nCPU-Zeit = 0.010\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i minimiert wurde:\n'
    for i in 0 1 2 3 4; do
        for j in 0 1 2 3 4; do
            if [ $i = $j ]; then printf '4294967295/2'; else printf '1'; fi
            if [ $j = 4 ]; then printf '\n'; else printf '\t'; fi
        done
    done
    printf 'm = 10\nmaximum = 3\nCPU-Zeit = 0.020\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i maximiert wurde:\n'
    printf '2\t3\t3\t3\t3\n3\t2\t3\t3\t3\n3\t3\t2\t3\t3\n3\t3\t3\t2\t3\n3\t3\t3\t3\t2\n'
} > "$arbeit/e10"
pruefe "-e 10" 0 "$arbeit/e10" -- "$A" -e 10

# A summary whose m is not the m of its name is not the worker's: e.min.10.txt
# claiming m = 11 stops the listing before its section, status 1.
mkdir "$arbeit/m11" && cp e.min.10.* e.max.11.* "$arbeit/m11/" && cd "$arbeit/m11"
sed -i 's/^m = 10$/m = 11/' e.min.10.txt
head -3 "$arbeit/e10" > "$arbeit/e10m11"
pruefe "-e 10 mit m = 11 gespeichert" 1 "$arbeit/e10m11" -- "$A" -e 10
printf 'ausgabe: e.min.10.txt: Zeile 1, Spalte 5: m = 11, der Dateiname nennt m = 10\n' |
    cmp -s - "$arbeit/err" || { echo "FEHLER -e 10 mit m = 11: $(cat "$arbeit/err")"; fehler=1; }
cd "$arbeit/daten"

# --- bounds tables ----------------------------------------------------------
{
    printf '+------------------------------------+\n'
    printf '| Schranken fuer egalitaere Gewichte |\n'
    printf '+------------------------------------+\n'
    printf 'm\tMinimum\t\tMaximum\n'
    printf '5\t5/6\t\t5/3\n'
    printf '(7)\t1/3\t\t?\n'
    printf '8\t1/2\t\t2\n'
    printf '(9)\t?\t\t?\n'
    printf '10\t4294967295/2\t\t3\n'
    printf '(11)\t?\t\t5/2\n'
    printf '(13)\t?\t\t?\n'
    printf '(14)\t?\t\t?\n'
} > "$arbeit/se"
pruefe "-se 5 14" 0 "$arbeit/se" -- "$A" -se 5 14

{
    printf '+-------------------------------------------------+\n'
    printf '| Schranken fuer vollstaendig egalitaere Gewichte |\n'
    printf '+-------------------------------------------------+\n'
    printf 'm\tMinimum\t\tMaximum\n'
    printf '5\t5/6\t\t5/3\n'
    printf '(7)\t?\t\t?\n'
    printf '8\t3/4\t\t0/0\n'
    printf '(9)\t?\t\t?\n'
    printf '(10)\t?\t\t?\n'
    printf '(11)\t?\t\t?\n'
    printf '(13)\t?\t\t?\n'
    printf '(14)\t?\t\t9/4\n'
} > "$arbeit/sve"
pruefe "-sve 5 14" 0 "$arbeit/sve" -- "$A" -sve 5 14

# A range of multiples of 6 only prints the headings.
head -4 "$arbeit/se" > "$arbeit/se6"
pruefe "-se 6 6" 0 "$arbeit/se6" -- "$A" -se 6 6

# A range ending at the largest int ends (the loop counter does not overflow).
head -4 "$arbeit/se" > "$arbeit/sebis"
# (2147483646 is a multiple of 6)
for m in 2147483641 2147483642 2147483643 2147483644 2147483645 2147483647; do
    printf '(%d)\t?\t\t?\n' $m >> "$arbeit/sebis"
done
pruefe "-se bis INT_MAX" 0 "$arbeit/sebis" -- timeout 10 "$A" -se 2147483641 2147483647

# --- LaTeX rows -------------------------------------------------------------
{
    printf '5\t&$\\frac{5}{6}$\t&$\\frac{5}{3}$\t&$\\frac{5}{6}$\t&$\\frac{5}{3}$\t\\\\ \\hline\n'
    printf '7\t&$\\frac{1}{3}$\t&\t&\t&\t\\\\ \\hline\n'
    printf '8\t&$\\frac{1}{2}$\t&2\t&$\\frac{3}{4}$\t&$\\frac{0}{0}$\t\\\\ \\hline\n'
    printf '9\t&\t&\t&\t&\t\\\\ \\hline\n'
    printf '10\t&$\\frac{4294967295}{2}$\t&3\t&\t&\t\\\\ \\hline\n'
    printf '11\t&\t&$\\frac{5}{2}$\t&\t&\t\\\\ \\hline\n'
    printf '13\t&\t&\t&\t&\t\\\\ \\hline\n'
    printf '14\t&\t&\t&\t&$\\frac{9}{4}$\t\\\\ \\hline\n'
} > "$arbeit/l"
pruefe "-l 5 14" 0 "$arbeit/l" -- "$A" -l 5 14

# The rows compile inside a table of five columns.
mkdir "$arbeit/tex"
{
    printf '\\documentclass{article}\n\\begin{document}\n'
    printf '\\begin{tabular}{|c|c|c|c|c|}\\hline\n'
    cat "$arbeit/aus"
    printf '\\end{tabular}\n\\end{document}\n'
} > "$arbeit/tex/schranken.tex"
if ! (cd "$arbeit/tex" && pdflatex -halt-on-error -interaction=nonstopmode schranken.tex > /dev/null 2>&1); then
    echo "FEHLER -l: pdflatex scheitert"; tail -20 "$arbeit/tex/schranken.log"; fehler=1
elif grep -q '^!' "$arbeit/tex/schranken.log"; then
    echo "FEHLER -l: Fehler im LaTeX-Protokoll"; fehler=1
fi

# --- plot columns -----------------------------------------------------------
kopf='# m\tMinimum, egalitaer\tMaximum, egalitaer\tMinimum, vollstaendig egalitaer\tMaximum, vollstaendig egalitaer\n#\n'
{
    printf '# Schranken fuer Gewichte\n'
    printf "$kopf"
    printf '5\t0.83333333333333\t1.66666666666667\t0.83333333333333\t1.66666666666667\n'
    printf '7\t0.33333333333333\t\t\t\n'
    printf '8\t0.50000000000000\t2.00000000000000\t0.75000000000000\t-nan\n'
    printf '9\t\t\t\t\n'
    printf '10\t2147483647.50000000000000\t3.00000000000000\t\t\n'
    printf '11\t\t2.50000000000000\t\t\n'
    printf '13\t\t\t\t\n'
    printf '14\t\t\t\t2.25000000000000\n'
} > "$arbeit/ps"
pruefe "-ps 5 14" 0 "$arbeit/ps" -- "$A" -ps 5 14
cp "$arbeit/aus" "$arbeit/ps.dat"

{
    printf '# Anzahl erreichbarer Richtungen fuer Gewichte\n'
    printf "$kopf"
    printf '5\t2\t2\t2\t2\n'
    printf '7\t2\t\t\t\n'
    printf '8\t4\t3\t4\t4\n'
    printf '9\t\t\t\t\n'
    printf '10\t5\t0\t\t\n'
    printf '11\t\t5\t\t\n'
    printf '13\t\t\t\t\n'
    printf '14\t\t\t\t\n'
} > "$arbeit/pa"
pruefe "-pa 5 14" 0 "$arbeit/pa" -- "$A" -pa 5 14
cp "$arbeit/aus" "$arbeit/pa.dat"

# gnuplot reads the columns with tab as separator, so an empty field stays a
# gap in its own column. Each column is printed back as m and value for the
# points gnuplot took; the values must equal the stored fractions.
gnuplot_spalte() { # DATEI SPALTE
    gnuplot -e "set datafile separator '\t'; set format y '%.10f'; set table '$arbeit/tab'; plot '$1' using 1:$2 with points; unset table" 2>/dev/null
    awk '$NF == "i" { printf "%d %.6f\n", $1, $2 }' "$arbeit/tab"
}
# Column 2 of -ps: e.min of 5, 7, 8, 10 (5/6, 1/3, 1/2, 4294967295/2).
printf '5 %.6f\n7 %.6f\n8 %.6f\n10 %.6f\n' "$(echo '5/6' | bc -l)" "$(echo '1/3' | bc -l)" 0.5 2147483647.5 > "$arbeit/g2"
gnuplot_spalte "$arbeit/ps.dat" 2 > "$arbeit/g2.ist"
cmp -s "$arbeit/g2" "$arbeit/g2.ist" || { echo "FEHLER gnuplot -ps Spalte 2"; diff "$arbeit/g2" "$arbeit/g2.ist"; fehler=1; }
# Column 5 of -ps: ve.max of 5 and 14 (5/3, 9/4); 8 holds 0/0, no point.
printf '5 %.6f\n14 %.6f\n' "$(echo '5/3' | bc -l)" 2.25 > "$arbeit/g5"
gnuplot_spalte "$arbeit/ps.dat" 5 > "$arbeit/g5.ist"
cmp -s "$arbeit/g5" "$arbeit/g5.ist" || { echo "FEHLER gnuplot -ps Spalte 5"; diff "$arbeit/g5" "$arbeit/g5.ist"; fehler=1; }
# Column 3 of -pa: e.max counts of 5, 8, 10, 11.
printf '5 2.000000\n8 3.000000\n10 0.000000\n11 5.000000\n' > "$arbeit/g3"
gnuplot_spalte "$arbeit/pa.dat" 3 > "$arbeit/g3.ist"
cmp -s "$arbeit/g3" "$arbeit/g3.ist" || { echo "FEHLER gnuplot -pa Spalte 3"; diff "$arbeit/g3" "$arbeit/g3.ist"; fehler=1; }

# --- files the reports cannot use -------------------------------------------
# Each case in its own copy: a range report names the file and shows it as
# missing; the listing stops with the message and status 1, what it printed
# so far staying.
fall() { rm -rf "$arbeit/fall"; cp -r "$arbeit/daten" "$arbeit/fall"; cd "$arbeit/fall"; }
stderr_enthaelt() { # NAME TEXT
    grep -qF -- "$2" "$arbeit/err" || { echo "FEHLER $1: stderr ohne '$2'"; cat "$arbeit/err"; fehler=1; }
}

# A summary of one line is named and missing in the bounds table.
fall; printf 'm = 8\n' > e.max.8.txt
sed 's|^8\t1/2\t\t2$|(8)\t1/2\t\t?|' "$arbeit/se" > "$arbeit/erw"
pruefe "-se Zusammenfassung einzeilig" 0 "$arbeit/erw" -- "$A" -se 5 14
stderr_enthaelt "-se Zusammenfassung einzeilig" 'e.max.8.txt: Zeile 2, Spalte 1: Datei endet in "maximum'

# The listing needs every file: without the e.max tables it stops after the
# minimum section with the message of the failed open, status 1.
fall; rm e.max.5.Z.txt
head -9 "$arbeit/e5" > "$arbeit/erw"
pruefe "-e ohne e.max" 1 "$arbeit/erw" -- "$A" -e 5
grep -qx "berichte_tabellen.cc:[0-9]*: failed assertion \`ausgabefileZ != NULL'" "$arbeit/err" ||
    { echo "FEHLER -e ohne e.max: $(cat "$arbeit/err")"; fehler=1; }
for teil in N.txt txt; do
    fall; rm e.min.5.$teil
    head -3 "$arbeit/e5" > "$arbeit/erw"
    pruefe "-e ohne e.min.5.$teil" 1 "$arbeit/erw" -- "$A" -e 5
    bedingung=$([ $teil = txt ] && echo 'ausgabefile != NULL' || echo 'ausgabefileN != NULL')
    grep -qx "berichte_tabellen.cc:[0-9]*: failed assertion \`$bedingung'" "$arbeit/err" ||
        { echo "FEHLER -e ohne e.min.5.$teil: $(cat "$arbeit/err")"; fehler=1; }
done

# A garbled or short summary or table cannot be listed: the listing stops
# before its section with a message naming the file, status 1.
fall
head -3 "$arbeit/e5" > "$arbeit/erw"
cp e.min.11.txt e.min.5.txt
pruefe "-e Zusammenfassung verstuemmelt" 1 "$arbeit/erw" -- "$A" -e 5
stderr_enthaelt "-e Zusammenfassung verstuemmelt" "e.min.5.txt: Zeile 1, Spalte 5: m = 11"

fall; printf '6\t3\n3\n' > e.min.5.N.txt
head -3 "$arbeit/e5" > "$arbeit/erw"
pruefe "-e Nennertabelle kurz" 1 "$arbeit/erw" -- "$A" -e 5
stderr_enthaelt "-e Nennertabelle kurz" "e.min.5.N.txt: Zeile 2, Spalte 2: Datei endet vor 2 x 2 Werten"

# The last number ending the file is a whole table.
fall; printf '6\t3\n3\t6' > e.min.5.N.txt
pruefe "-e letzte Zahl am Dateiende" 0 "$arbeit/e5" -- "$A" -e 5

fall; printf '5\t5\nx\t5\n' > e.min.5.Z.txt
head -3 "$arbeit/e5" > "$arbeit/erw"
pruefe "-e Zaehlertabelle verstuemmelt" 1 "$arbeit/erw" -- "$A" -e 5
stderr_enthaelt "-e Zaehlertabelle verstuemmelt" "e.min.5.Z.txt: Zeile 2, Spalte 1"

# A garbled maximum table: the minimum section stands, nothing of the maximum.
fall; printf '5\t5\n5\t5\n5\t5\n' > e.max.5.Z.txt
head -9 "$arbeit/e5" > "$arbeit/erw"
pruefe "-e Maximum verstuemmelt" 1 "$arbeit/erw" -- "$A" -e 5
stderr_enthaelt "-e Maximum verstuemmelt" "e.max.5.Z.txt: Zeile 3, Spalte 1: mehr als 2 x 2 Werte"

# -pa: a short table of a kind whose summary is there leaves its count empty.
fall; printf '1\t1\t1\n1\t1\t1\n1\t1\n' > e.min.7.Z.txt
sed -E 's|^7\t[0-9]+\t|7\t\t|' "$arbeit/pa" > "$arbeit/erw"
pruefe "-pa Tabelle kurz" 0 "$arbeit/erw" -- "$A" -pa 5 14
stderr_enthaelt "-pa Tabelle kurz" "e.min.7.Z.txt: Zeile 3, Spalte 3: Datei endet vor 3 x 3 Werten"

# A value above 4294967295 is no value: in a range report the summary counts
# as missing and the report goes on; the listing stops. The message names the
# file.
fall; sed -i 's|minimum = 1/2|minimum = 4294967296/2|' e.min.8.txt
sed 's|^8\t1/2\t\t2$|(8)\t?\t\t2|' "$arbeit/se" > "$arbeit/erw"
pruefe "-se Wert zu gross" 0 "$arbeit/erw" -- "$A" -se 5 14
stderr_enthaelt "-se Wert zu gross" "e.min.8.txt: Zeile 2, Spalte 11: Wert ausserhalb von 0 .. 4294967295"
fall; printf '5\t18446744073709551616\n5\t5\n' > e.min.5.Z.txt
head -3 "$arbeit/e5" > "$arbeit/erw"
pruefe "-e Wert zu gross" 1 "$arbeit/erw" -- "$A" -e 5
stderr_enthaelt "-e Wert zu gross" "e.min.5.Z.txt: Zeile 1, Spalte 2: Wert ausserhalb"

exit $fehler

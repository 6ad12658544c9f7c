#!/bin/bash
# Statement 4 (-a4), system sizes (-tv, -ltv), selected bounds tables (-sa,
# -la, -sap, -lap), hypotheses 5.1 to 5.7 (-hyp1 .. -hyp7, -lhyp1 .. -lhyp5)
# and Euler's phi (-phi), on the hand-made summaries of
# tests/daten/hypothesen/daten (m = 5 .. 80, with gaps):
#   e.min.7   3/4294967291: predictions from it exceed 32 bits (5.1 for 77,
#             5.2 for 49, 5.5 for 77)
#   e.min.26  1/4294967295: the 5.2 prediction of 52 exceeds 32 bits
#   e.min.65  missing although 5 is there; e.min.13 missing
#   agreeing and disagreeing values for every hypothesis, ve.min and the
#   maxima for 5.2, 5.3, 5.7 and statement 4, some of them missing
# Whole outputs are compared with two kinds of expected text: the examples
# written out below by hand, and for the whole range the text that
# ausgabe_hypothesen_erwartet.py computes from the summaries, which evaluates
# each closed formula with exact rationals and phi from the factorisation.
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cp -r "$QUELLEN/tests/daten/hypothesen/daten" "$arbeit/daten"
cd "$arbeit/daten"
A="$BIN/ausgabe"
ERWARTET="$QUELLEN/tests/e2e/ausgabe_hypothesen_erwartet.py"

source "$QUELLEN/tests/e2e/pruefe.bash"

# unabhaengig OPTION VON BIS [ZAHL]: the report against the independent
# computation over the files of the current directory.
unabhaengig() {
    python3 "$ERWARTET" . "$@" > "$arbeit/erw" || { echo "FEHLER: $ERWARTET $*"; fehler=1; }
    pruefe "$*" 0 "$arbeit/erw" -- "$A" "$@"
}

kopf() { printf '+---------------+\n| Hypothese 5.%s |\n+---------------+\n' "$1"; }

# --- examples worked by hand -------------------------------------------------
# 5.6: (10/10)(2/4) = 1/2 and (15/15)(12/8)(1/5) = 3/10 agree with the stored
# values, 14 stores 1/3 = (14/14)(2/6); 70 with three primes; 25 has one prime.
{
    kopf 6; printf 'm\temin = \tVorhersage\n'
    printf '10\t1/2 = \t\t(10/10) * (2/4) = 20/40 = 1/2\n'
    printf '14\t1/3 = \t\t(14/14) * (2/6) = 28/84 = 1/3\n'
    printf '15\t3/10 = \t\t(15/15) * (12/8) * (1/5) = 180/600 = 3/10\n'
} > "$arbeit/h6"
pruefe "-hyp6 10 15" 0 "$arbeit/h6" -- "$A" -hyp6 10 15
{
    kopf 6; printf 'm\temin = \tVorhersage\n'
    printf '70\t1/14 = \t\t(70/70) * (2/4) * (1/7) = 140/1960 = 1/14\n'
} > "$arbeit/h6"
pruefe "-hyp6 70 70" 0 "$arbeit/h6" -- "$A" -hyp6 70 70
{ kopf 6; printf 'm\temin = \tVorhersage\n'; } > "$arbeit/h6"
pruefe "-hyp6 25 25" 0 "$arbeit/h6" -- "$A" -hyp6 25 25
# 7387 = 83 * 89: the denominator as formed, 7387 * 6888 * 89 = 4528467384,
# does not fit 32 bits and is printed exactly.
{
    kopf 6; printf 'm\temin = \tVorhersage\n'
    printf '7387\t?? = \t\t(7387/7387) * (332/6888) * (1/89) = 2452484/4528467384 = 83/153258\n'
} > "$arbeit/h6"
pruefe "-hyp6 7387 7387" 0 "$arbeit/h6" -- "$A" -hyp6 7387 7387

# 5.7: 5 agrees in both; 7 without vemax; 11 and 13 differ in one bound each;
# 8, 9, 10 print nothing.
{
    kopf 7; printf 'm\t\temax = \tvemax = \tVorhersage\n'
    printf '5 = 5 + 6 * 0\t5/3 = \t5/3 = \t\t(5/3)\n'
    printf '7 = 7 + 6 * 0\t7/4 = \t?? = \t\t(7/4)\n'
    printf '11 = 5 + 6 * 1\t11/6 = \t2 = \t\t(11/6) \t<---- Fehler\n'
    printf '13 = 7 + 6 * 1\t1 = \t13/7 = \t\t(13/7) \t<---- Fehler\n'
} > "$arbeit/h7"
pruefe "-hyp7 5 14" 0 "$arbeit/h7" -- "$A" -hyp7 5 14

# 5.4 and 5.5 for 15 = 3 * 5: 3/(8 + 2) and (1/5)(3/2), both 3/10 as stored.
{ kopf 4; printf 'm\temin = \t3/(phi(m)+2)\n15\t3/10 = \t\t3/10 = 3/10\n'; } > "$arbeit/h4"
pruefe "-hyp4 9 20" 0 "$arbeit/h4" -- "$A" -hyp4 9 20
{ kopf 5; printf 'm\temin\tVorhersage\n15\t3/10\t(1/5) * (3/2) = 3/10 = 3/10\n'; } > "$arbeit/h5"
pruefe "-hyp5 15 15" 0 "$arbeit/h5" -- "$A" -hyp5 15 15

# 5.3 for 10 (phi 4) agrees twice; for 14 (phi 6) vemin 2/7 differs: one mark.
{
    kopf 3; printf 'm\temin = \tvemin = \t2/phi(m)\n'
    printf '10\t1/2 = \t1/2 = \t\t2/4 = 1/2\n14\t1/3 = \t2/7 = \t\t2/6 = 1/3 \t<---- Fehler\n'
} > "$arbeit/h3"
pruefe "-hyp3 5 14" 0 "$arbeit/h3" -- "$A" -hyp3 5 14

# 5.1 for 35 with p = 5: (5/35)(1/2) = 5/70 = 1/14; 5.2 for 20 with r = 10.
{ kopf 1; printf 'm\temin\tVorhersage\n35\t1/14\t(5/35) * (1/2) = 5/70 = 1/14\n'; } > "$arbeit/h1"
pruefe "-hyp1 5 40" 0 "$arbeit/h1" -- "$A" -hyp1 5 40
{
    kopf 2; printf 'm\temin\tvemin\temin Vorhersage\tvemin Vorhersage\n'
    printf '20\t1/5\t1/4\t(10/20) * (1/2) = 10/40 = 1/4\t<---- Fehler\n'
    printf '20\t1/5\t1/4\t\t\t(10/20) * (1/2) = 10/40 = 1/4\n'
} > "$arbeit/h2"
pruefe "-hyp2 5 24" 0 "$arbeit/h2" -- "$A" -hyp2 5 24

# Statement 4: 8 and 10 agree, 14 differs, 16 is missing; odd m give no line.
s='+-------------------------------------------------+\n'
{
    printf "$s"'| Schranken fuer vollstaendig egalitaere Gewichte |\n'"$s"
    printf '|     Vergleich mit Aussage 4 von Tesmar Kluv     |\n'"$s"
    printf 'm\tMinimum\t\t2/phi(m)\n'
    printf '8\t1/2\t\t2/4 = 1/2\n10\t1/2\t\t2/4 = 1/2\n14\t2/7\t\t2/6 = 1/3 != 2/7\n(16)\t?\t\t2/8 = 1/4 != ?\n'
} > "$arbeit/a4"
pruefe "-a4 7 17" 0 "$arbeit/a4" -- "$A" -a4 7 17

# System sizes: 8 has 7 + 2 inequalities, divisors 2, 4, 8, three ve rows;
# 46341 = 3^2 * 19 * 271 (its square exceeds 2^31): 23170 * 23169 inequality
# rows, 11 divisors, 7724 + 1220 + 86 ve rows.
printf 'm\td1\td2\td3\td4\n8\t4\t9\t3\t3\n' > "$arbeit/tv"
pruefe "-tv 8 8" 0 "$arbeit/tv" -- "$A" -tv 8 8
printf 'm\td1\td2\td3\td4\n46341\t23170\t536825730\t11\t9030\n' > "$arbeit/tv"
pruefe "-tv 46341 46341" 0 "$arbeit/tv" -- "$A" -tv 46341 46341
printf 'm\td1\td2\td3\td4\n11\t5\t20\t1\t1\n13\t6\t30\t1\t1\n' > "$arbeit/tv"
pruefe "-tv 11 13" 0 "$arbeit/tv" -- "$A" -tv 11 13
printf '11\t&5\t&20\t&1\t&1\t\\\\\n12\t&\t&\t&\t&\t\\\\\n13\t&6\t&30\t&1\t&1\t\\\\\n' > "$arbeit/tv"
pruefe "-ltv 11 13" 0 "$arbeit/tv" -- "$A" -ltv 11 13

# Selection: 5 divides 5, 10, 15, 20, 25 (and 30, a multiple of 6).
{
    printf 'm\temin\temax\tvemin\tvemax\n5\t1/2\t5/3\t1/2\t5/3\n10\t1/2\t5/2\t1/2\t5/2\n'
    printf '15\t3/10\t\t\t\n20\t1/5\t3\t1/4\t\n25\t1/5\t2\t1/10\t3\n'
} > "$arbeit/sa"
pruefe "-sa 5 30 5" 0 "$arbeit/sa" -- "$A" -sa 5 30 5
pruefe "-sa 5 30 -5" 0 "$arbeit/sa" -- "$A" -sa 5 30 -5
printf '15\t&$\\frac{3}{10}$\t&\t&\t&\t\\\\ \\hline\n20\t&$\\frac{1}{5}$\t&3\t&$\\frac{1}{4}$\t&\t\\\\ \\hline\n' > "$arbeit/la"
pruefe "-la 15 24 5" 0 "$arbeit/la" -- "$A" -la 15 24 5
# A divisor 0 (or a word, which counts as 0) is refused.
printf 'teiler darf nicht 0 sein\n' > "$arbeit/sa0"
pruefe "-sa 5 30 0" 1 "$arbeit/sa0" -- "$A" -sa 5 30 0
pruefe "-la 5 30 x" 1 "$arbeit/sa0" -- "$A" -la 5 30 x
# One prime divisor: the prime powers of 5 .. 20; 6, 12, 18 passed over.
{
    printf 'm\temin\temax\tvemin\tvemax\n'
    for m in 5 7 8 9 11 13 16 17 19; do
        case $m in
            5) printf '5\t1/2\t5/3\t1/2\t5/3\n' ;; 7) printf '7\t3/4294967291\t7/4\t\t\n' ;;
            8) printf '8\t\t2\t1/2\t\n' ;; 11) printf '11\t2/5\t11/6\t\t2\n' ;;
            13) printf '13\t\t1\t\t13/7\n' ;; 17) printf '17\t\t\t\t17/9\n' ;;
            19) printf '19\t\t19/10\t\t19/10\n' ;; *) printf '%s\t\t\t\t\n' $m ;;
        esac
    done
} > "$arbeit/sap"
pruefe "-sap 5 20 1" 0 "$arbeit/sap" -- "$A" -sap 5 20 1

# phi against the factorisation; multiples of 6 are listed too.
printf '+------------------------+\n| Eulersche phi-Funktion |\n+------------------------+\nm\tphi(m)\n1\t1\n2\t1\n3\t2\n4\t2\n5\t4\n6\t2\n' > "$arbeit/phi"
pruefe "-phi 1 6" 0 "$arbeit/phi" -- "$A" -phi 1 6
unabhaengig -phi 1 300

# --- every report over the whole fixture range against the independent text --
for o in -hyp1 -hyp2 -hyp3 -hyp4 -hyp5 -hyp6 -hyp7 -lhyp1 -lhyp2 -lhyp3 -lhyp4 -lhyp5 -a4; do
    unabhaengig $o 5 80
done
for t in 1 2 5 7 -7 11; do unabhaengig -sa 5 80 $t; unabhaengig -la 5 80 $t; done
for k in 0 1 2 3; do unabhaengig -sap 5 80 $k; unabhaengig -lap 5 80 $k; done
# The selections and formulas further out, where no result file exists (three
# odd primes in 5.6 from 105 on).
for o in -hyp3 -hyp4 -hyp6 -hyp7 -lhyp3 -lhyp4 -a4; do unabhaengig $o 81 400; done

# --- result files written by the worker, when the tree holds them -------------
for w in daten daten.schnell; do
    [ -d "$QUELLEN/tests/daten/worker/$w" ] || continue
    rm -rf "$arbeit/worker" && cp -r "$QUELLEN/tests/daten/worker/$w" "$arbeit/worker"
    cd "$arbeit/worker"
    for o in -hyp1 -hyp2 -hyp3 -hyp4 -hyp5 -hyp6 -hyp7 -lhyp1 -lhyp2 -lhyp3 -lhyp4 -lhyp5 -a4; do
        unabhaengig $o 5 30
    done
    unabhaengig -sa 5 30 2; unabhaengig -lap 5 30 2
    cd "$arbeit/daten"
done

# --- a bound of p or r stored as 0/0, or missing, gives no prediction --------
mkdir "$arbeit/null" && cp ./*.txt "$arbeit/null/" && cd "$arbeit/null"
printf 'm = 7\nminimum = 0/0\nCPU-Zeit = 0.000\n' > e.min.7.txt
printf 'm = 10\nminimum = 0/0\nCPU-Zeit = 0.000\n' > e.min.10.txt
printf 'm = 5\nminimum = 0/0\nCPU-Zeit = 0.000\n' > ve.min.5.txt
{ kopf 1; printf 'm\temin\tVorhersage\n77\t1/30\t\n'; } > "$arbeit/n"
pruefe "-hyp1 0/0 von p" 0 "$arbeit/n" -- "$A" -hyp1 77 77
printf '$77$&$\\frac{1}{30}$&$$\\\\ \\hline\n' > "$arbeit/n"
pruefe "-lhyp1 0/0 von p" 0 "$arbeit/n" -- "$A" -lhyp1 77 77
{ kopf 5; printf 'm\temin\tVorhersage\n77\t1/30\t\n'; } > "$arbeit/n"
pruefe "-hyp5 0/0 von p" 0 "$arbeit/n" -- "$A" -hyp5 77 77
printf '$77$&$\\frac{1}{30}$&\\\\ \\hline\n' > "$arbeit/n"
pruefe "-lhyp5 0/0 von p" 0 "$arbeit/n" -- "$A" -lhyp5 77 77
# 49: e prediction from 0/0, no ve file: no line, no row. 20 and 40: only the
# ve line; 25: only the e line.
{
    kopf 2; printf 'm\temin\tvemin\temin Vorhersage\tvemin Vorhersage\n'
    printf '20\t1/5\t1/4\t\t\t(10/20) * (1/2) = 10/40 = 1/4\n'
    printf '25\t1/5\t1/10\t(5/25) * (1/2) = 5/50 = 1/10\t<---- Fehler\n'
    printf '40\t1/8\t1/8\t\t\t(10/40) * (1/2) = 10/80 = 1/8\n'
} > "$arbeit/n"
pruefe "-hyp2 0/0 von r" 0 "$arbeit/n" -- "$A" -hyp2 20 49
for o in -hyp1 -hyp2 -hyp5 -lhyp1 -lhyp2 -lhyp5; do unabhaengig $o 5 80; done
# A missing file of p gives the same lines as one that stores 0/0.
rm e.min.7.txt
{ kopf 1; printf 'm\temin\tVorhersage\n77\t1/30\t\n'; } > "$arbeit/n"
pruefe "-hyp1 ohne p" 0 "$arbeit/n" -- "$A" -hyp1 77 77
{ kopf 5; printf 'm\temin\tVorhersage\n77\t1/30\t\n'; } > "$arbeit/n"
pruefe "-hyp5 ohne p" 0 "$arbeit/n" -- "$A" -hyp5 77 77

# A summary of p that ends after its first line is named and gives no
# prediction, as a missing one.
printf 'm = 5\n' > e.min.5.txt
"$A" -hyp1 35 35 > "$arbeit/n"
rm e.min.5.txt
pruefe "-hyp1 mit einzeiliger Zusammenfassung von p" 0 "$arbeit/n" -- "$A" -hyp1 35 35
printf 'm = 5\n' > e.min.5.txt
{ "$A" -hyp1 35 35 > /dev/null 2> "$arbeit/err"; } 2> /dev/null
printf 'ausgabe: e.min.5.txt: Zeile 2, Spalte 1: Datei endet in "minimum = <Zaehler>/<Nenner>"\n' |
    cmp -s - "$arbeit/err" || { echo "FEHLER: -hyp1: Meldung $(cat "$arbeit/err")"; fehler=1; }
cd "$arbeit/daten"

# --- system sizes against talvonn's own table ---------------------------------
# talvonn ends with "g2 g3 e2 ve2" and its counts; d2 = g2 + g3.
for m in 5 7 8 10 25 35 49 100 101; do
    "$BIN/talvonn" $m > "$arbeit/tv_talvonn" 2>&1
    erw=$(awk -v m=$m '/^g2\tg3\te2\tve2$/ { getline; split($0, z, "\t");
            printf "%d\t%d\t%d\t%d\t%d\n", m, int(m / 2), z[1] + z[2], z[3], z[4] }' \
            "$arbeit/tv_talvonn")
    ist=$("$A" -tv $m $m | tail -n 1)
    if [ -z "$erw" ] || [ "$erw" != "$ist" ]; then
        echo "FEHLER -tv $m: '$ist' statt talvonn '$erw'"; fehler=1
    fi
done

# --- LaTeX rows through pdflatex ----------------------------------------------
# latex_pruefe SPALTEN BEFEHL...: the rows inside a tabular of that many columns.
latex_pruefe() {
    local spalten="$1"; shift
    local d="$arbeit/latex"; rm -rf "$d"; mkdir "$d"
    {
        printf '\\documentclass{article}\n\\begin{document}\n'
        printf '\\begin{tabular}{|%s}\\hline\n' "$(printf 'l|%.0s' $(seq "$spalten"))"
        "$@"
        printf '\\end{tabular}\n\\end{document}\n'
    } > "$d/t.tex"
    if ! (cd "$d" && pdflatex -interaction=nonstopmode -halt-on-error t.tex > log.txt 2>&1) \
        || grep -q '^!' "$d/t.log"; then
        echo "FEHLER pdflatex: $*"; grep -A3 '^!' "$d/t.log" | head -10; fehler=1
    fi
}
latex_pruefe 5 "$A" -ltv 5 20
latex_pruefe 5 "$A" -la 5 80 5
latex_pruefe 5 "$A" -lap 5 80 2
latex_pruefe 3 "$A" -lhyp1 5 80
latex_pruefe 5 "$A" -lhyp2 5 80
latex_pruefe 4 "$A" -lhyp3 5 80
latex_pruefe 3 "$A" -lhyp4 5 80
latex_pruefe 3 "$A" -lhyp5 5 80

exit $fehler

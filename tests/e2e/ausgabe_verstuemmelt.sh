#!/bin/bash
# Result files without the form the worker writes: in each case one garbled
# file beside the worker's well-formed ones, through the reports that read
# it. Every report must print exactly what it prints when that file is
# missing (for -u, where a table is not missing but short: an empty table,
# verdict 1), name the file and what is wrong on standard error, end with
# status 0, and show nothing of the wrong value; the listing (-e, -ve), which
# requires its files, stops with the message and status 1.
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
A="$BIN/ausgabe"
cp -r "$QUELLEN/tests/daten/worker/daten" "$arbeit/vorlage"

# lauf DIR ARGS... : runs ausgabe there into $arbeit/aus, err, rc.
lauf() {
    local dir="$1"
    shift
    # shellcheck disable=SC2068
    { (cd "$dir" && "$A" $@ > "$arbeit/aus" 2> "$arbeit/err"); echo $? > "$arbeit/rc"; } 2> /dev/null
}

# fall DATEI SED-SKRIPT MELDUNG NICHT BERICHT... : garbles DATEI with sed (the
# options in $SED first), then checks every report. The message names DATEI
# (or what $GENANNT says: both tables of a pair). NICHT is a text that must
# not stand as a word in any output: what the wrong value used to print as.
fall() {
    local datei="$1" skript="$2" meldung="$3" nicht="$4"
    shift 4
    rm -rf "$arbeit/fall" "$arbeit/fehlt" "$arbeit/leer"
    cp -r "$arbeit/vorlage" "$arbeit/fall"
    # shellcheck disable=SC2086
    sed -i ${SED:-} -e "$skript" "$arbeit/fall/$datei"
    cmp -s "$arbeit/fall/$datei" "$arbeit/vorlage/$datei" && { echo "FEHLER $datei: nicht veraendert"; fehler=1; }
    cp -r "$arbeit/vorlage" "$arbeit/fehlt" && rm "$arbeit/fehlt/$datei"
    cp -r "$arbeit/vorlage" "$arbeit/leer" && : > "$arbeit/leer/$datei"
    local bericht vergleich status
    for bericht in "$@"; do
        case "$bericht" in
        -u*) vergleich="$arbeit/leer" ;;
        *) vergleich="$arbeit/fehlt" ;;
        esac
        lauf "$vergleich" $bericht
        mv "$arbeit/aus" "$arbeit/aus_vergleich"
        lauf "$arbeit/fall" $bericht
        case "$bericht" in
        -e\ * | -ve\ *) status=1 ;;
        *) status=0 ;;
        esac
        local was="$datei ($skript), ausgabe $bericht"
        [ "$(cat "$arbeit/rc")" = $status ] || { echo "FEHLER $was: Status $(cat "$arbeit/rc")"; fehler=1; }
        cmp -s "$arbeit/aus" "$arbeit/aus_vergleich" ||
            { echo "FEHLER $was: nicht die Form der fehlenden Datei"; diff "$arbeit/aus_vergleich" "$arbeit/aus" | head -6; fehler=1; }
        printf 'ausgabe: %s: %s\n' "${GENANNT:-$datei}" "$meldung" | cmp -s - "$arbeit/err" ||
            { echo "FEHLER $was: Meldung '$(cat "$arbeit/err")'"; fehler=1; }
        grep -qwF -- "$nicht" "$arbeit/aus" && { echo "FEHLER $was: zeigt '$nicht'"; fehler=1; }
    done
}

# A bound x/0 is no fraction (inf in plot data, \frac{3}{0} in LaTeX).
fall e.min.8.txt 's|= 1/2|= 3/0|' 'Nenner 0 unter einem Zaehler ungleich 0 in Zeile 2' '3/0' \
    '-se 5 10' '-ps 8 8' '-l 8 8' '-remin 8 8' '-aemin_z 8' '-bemin 8 8' '-blemin 8 8 12' \
    '-nnbemin 8 8' '-gnnbemin 5 11' '-ze 8 8' '-sa 5 10 2' '-e 8'
lauf "$arbeit/fall" -ps 8 8; grep -q inf "$arbeit/aus" && { echo "FEHLER -ps zeigt inf"; fehler=1; }
lauf "$arbeit/fall" -la 5 10 2; grep -qF 'frac{3}{0}' "$arbeit/aus" && { echo "FEHLER -la zeigt 3/0"; fehler=1; }
# A denominator 0 under a numerator 1 in a table (1/0 in the listing).
GENANNT='e.min.10.Z.txt, e.min.10.N.txt' fall e.min.10.N.txt '2s/^2/0/' 'Zeile 2, Spalte 1: Nenner 0 unter Zaehler 1' '1/0' \
    '-pa 10 10' '-remin 10 10' '-u 10 10' '-a2e 10 10' '-aemin_g 10' '-bemin 10 10' \
    '-nnbemin 10 10' '-lnnbemin 10 10' '-e 10'
# Negative numbers, which %lu wrapped (-18446744073709551615/3 read as 1/3,
# -18446744073709551614 as 2, -0 as 0).
fall e.min.10.txt 's|= 1/2|= -18446744073709551615/3|' \
    'Zeile 2 ist nicht "minimum = <Zaehler>/<Nenner>"' '1/3' \
    '-se 10 10' '-l 10 10' '-sa 5 10 5' '-hyp3 10 10' '-lhyp3 10 10' '-hyp6 10 10' '-remin 10 10'
fall e.min.10.Z.txt '1s/^1/-18446744073709551614/' 'Zeile 1, Spalte 1: kein Wert aus Dezimalziffern' \
    'Richtungen: 1' '-remin 10 10' '-u 10 10' '-pa 10 10' '-bemin 10 10' '-a2e 10 10'
fall e.min.10.Z.txt '3s/^1/-0/' 'Zeile 3, Spalte 1: kein Wert aus Dezimalziffern' '0/1' \
    '-aemin_z 10' '-u 10 10'
# A duplicated line shifts every later cell (the vertex 1/1 1/2 1/2 3/1 2/1
# instead of 1/2 1/1 1/1 3/2 2/1); a value beyond n x n.
fall ve.max.10.Z.txt '2p' 'mehr als 5 x 5 Werte' '1/1	1/2	1/2	3/1	2/1' \
    '-avemax_z 10' '-u 10 10' '-a2ve 10 10' '-rvemax 10 10' '-bvemax 10 10' '-pa 10 10' '-ve 10'
fall e.min.10.N.txt '$s/$/\t7/' 'mehr als 5 x 5 Werte' 'xxx' '-pa 10 10' '-u 10 10' '-remin 10 10'
# A summary cut inside its bound line: 19/1 where the file said 19/10.
SED=-z fall e.max.19.txt 's|19/10\n.*|19/1|' 'Zeile 3 fehlt' '19/1' \
    '-se 19 19' '-remax 19 19' '-hyp7 19 19' '-pa 19 19' '-bemax 19 19' '-l 19 19'
# The CPU line: digits, a point, three digits (0.5 was shown as 0.005,
# 1.99999 as 100.999, 0.4294967295 as 4294967.295, -1.500 as 0.500).
for zeit in '0.5|0.005' '1.99999|100.999' '0.4294967295|4294967.295' '-1.500|0.500'; do
    fall e.min.10.txt "s|= 0.000|= ${zeit%|*}|" 'Zeile 3 ist nicht "CPU-Zeit = <Sekunden>.<drei Ziffern>"' \
        "${zeit#*|}" '-ze 10 10' '-se 10 10'
done
# -u goes on after a value above 4294967295: every later m keeps its row.
fall e.min.8.Z.txt '1s/^[0-9]*/4294967296/' 'Zeile 1, Spalte 1: Wert ausserhalb von 0 .. 4294967295' 'xxx' \
    '-u 5 30' '-a2e 5 30' '-pa 5 30'
lauf "$arbeit/fall" -u 5 30
[ "$(grep -c "^[0-9]" "$arbeit/aus")" = 21 ] || { echo "FEHLER -u 5 30: nicht jedes m"; fehler=1; }

exit $fehler

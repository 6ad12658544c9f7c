#!/bin/bash
# Result files that are not the worker's: in each case one garbled file (or
# a name that is no regular file, or cannot be opened) beside the worker's
# well-formed ones, through the reports that read it. Every report must
# print exactly what it prints when that file is missing (for -u, where a
# garbled table is not missing but incomplete: an empty table, verdict 1),
# name the file and what is wrong on standard error, end with status 0 and
# show nothing of the wrong value; the listing (-e, -ve), which requires its
# files, stops with the message and status 1. No run may take longer than
# its time limit (a FIFO must not block) or end with an assertion.
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
A="$BIN/ausgabe"
cp -r "$QUELLEN/tests/daten/worker/daten" "$arbeit/vorlage"

# lauf DIR ARGS... : runs ausgabe there into $arbeit/aus, err, rc (124 after
# the time limit).
lauf() {
    local dir="$1"
    shift
    # shellcheck disable=SC2068
    { (cd "$dir" && timeout 20 "$A" $@ > "$arbeit/aus" 2> "$arbeit/err"); echo $? > "$arbeit/rc"; } 2> /dev/null
}

# fall DATEI SED-SKRIPT MELDUNG NICHT BERICHT... : garbles DATEI with sed (the
# options in $SED first), then checks every report. The message names DATEI
# (or what $GENANNT says: both tables of a pair). NICHT is a text that must
# not stand as a word in any output: what the wrong value used to print as.
# With $ERSETZE the file is not garbled but replaced by the shell command
# $ERSETZE, run in the directory with $1 the file's name (a FIFO, a
# directory, ...); -u then shows it as missing.
fall() {
    local datei="$1" skript="$2" meldung="$3" nicht="$4"
    shift 4
    rm -rf "$arbeit/fall" "$arbeit/fehlt" "$arbeit/leer"
    cp -r "$arbeit/vorlage" "$arbeit/fall"
    if [ -n "${ERSETZE:-}" ]; then
        (cd "$arbeit/fall" && rm "$datei" && sh -c "$ERSETZE" sh "$datei")
    else
        # shellcheck disable=SC2086
        sed -i ${SED:-} -e "$skript" "$arbeit/fall/$datei"
        cmp -s "$arbeit/fall/$datei" "$arbeit/vorlage/$datei" && { echo "FEHLER $datei: nicht veraendert"; fehler=1; }
    fi
    cp -r "$arbeit/vorlage" "$arbeit/fehlt" && rm "$arbeit/fehlt/$datei"
    cp -r "$arbeit/vorlage" "$arbeit/leer" && : > "$arbeit/leer/$datei"
    local bericht vergleich status
    for bericht in "$@"; do
        case "$bericht" in
        -u*) if [ -n "${ERSETZE:-}" ]; then vergleich="$arbeit/fehlt"; else vergleich="$arbeit/leer"; fi ;;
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
fall e.min.8.txt 's|= 1/2|= 3/0|' 'Zeile 2, Spalte 13: Nenner 0 unter einem Zaehler ungleich 0' '3/0' \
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
    'Zeile 2, Spalte 11: nicht die Form "minimum = <Zaehler>/<Nenner>"' '1/3' \
    '-se 10 10' '-l 10 10' '-sa 5 10 5' '-hyp3 10 10' '-lhyp3 10 10' '-hyp6 10 10' '-remin 10 10'
fall e.min.10.Z.txt '1s/^1/-18446744073709551614/' 'Zeile 1, Spalte 1: kein Wert aus Dezimalziffern' \
    'Richtungen: 1' '-remin 10 10' '-u 10 10' '-pa 10 10' '-bemin 10 10' '-a2e 10 10'
fall e.min.10.Z.txt '3s/^1/-0/' 'Zeile 3, Spalte 1: kein Wert aus Dezimalziffern' '0/1' \
    '-aemin_z 10' '-u 10 10'
# A duplicated line shifts every later cell (the vertex 1/1 1/2 1/2 3/1 2/1
# instead of 1/2 1/1 1/1 3/2 2/1); a value beyond n x n.
fall ve.max.10.Z.txt '2p' 'Zeile 6, Spalte 1: mehr als 5 x 5 Werte' '1/1	1/2	1/2	3/1	2/1' \
    '-avemax_z 10' '-u 10 10' '-a2ve 10 10' '-rvemax 10 10' '-bvemax 10 10' '-pa 10 10' '-ve 10'
fall e.min.10.N.txt '$s/$/\t7/' 'Zeile 6, Spalte 1: mehr als 5 x 5 Werte' 'xxx' '-pa 10 10' '-u 10 10' '-remin 10 10'
# A summary cut inside its bound line: 19/1 where the file said 19/10.
SED=-z fall e.max.19.txt 's|19/10\n.*|19/1|' \
    'Zeile 2, Spalte 15: Datei endet in "CPU-Zeit = <Sekunden>.<drei Ziffern>"' '19/1' \
    '-se 19 19' '-remax 19 19' '-hyp7 19 19' '-pa 19 19' '-bemax 19 19' '-l 19 19'
# The CPU line: digits, a point, three digits (0.5 was shown as 0.005,
# 1.99999 as 100.999, 0.4294967295 as 4294967.295, -1.500 as 0.500).
for zeit in '0.5|0.005|14' '1.99999|100.999|14' '0.4294967295|4294967.295|14' '-1.500|0.500|12'; do
    wert=${zeit%%|*} rest=${zeit#*|}
    fall e.min.10.txt "s/= 0.000/= $wert/" \
        "Zeile 3, Spalte ${rest#*|}: nicht die Form \"CPU-Zeit = <Sekunden>.<drei Ziffern>\"" \
        "${rest%|*}" '-ze 10 10' '-se 10 10'
done
# -u goes on after a value above 4294967295: every later m keeps its row.
fall e.min.8.Z.txt '1s/^[0-9]*/4294967296/' 'Zeile 1, Spalte 1: Wert ausserhalb von 0 .. 4294967295' 'xxx' \
    '-u 5 30' '-a2e 5 30' '-pa 5 30'
lauf "$arbeit/fall" -u 5 30
[ "$(grep -c "^[0-9]" "$arbeit/aus")" = 21 ] || { echo "FEHLER -u 5 30: nicht jedes m"; fehler=1; }


# An empty summary, one cut inside each of its lines, one without its CPU
# line, and one whose m is not the m of its name (its bound belongs to 11:
# shown under 10 it would be another m's bound).
SED=-z fall e.min.10.txt 's|.*||' 'Zeile 1, Spalte 1: Datei ist leer' 'xxx' \
    '-se 10 10' '-ze 10 10' '-l 10 10' '-remin 10 10' '-bemin 10 10' '-hyp6 10 10' '-e 10'
SED=-z fall e.min.10.txt 's|m = 10\n.*|m = |' 'Zeile 1, Spalte 5: Datei endet in "m = <m>"' 'xxx' \
    '-se 10 10' '-ps 10 10' '-pa 10 10' '-aemin_g 10' '-nnbemin 10 10' '-e 10'
SED=-z fall e.min.10.txt 's|/2\n.*|/|' \
    'Zeile 2, Spalte 13: Datei endet in "minimum = <Zaehler>/<Nenner>"' 'xxx' '-se 10 10' '-remin 10 10' '-e 10'
SED=-z fall e.min.10.txt 's|\nCPU-Zeit = 0.000\n|\nCPU-Zeit = 0.0|' \
    'Zeile 3, Spalte 14: nicht die Form "CPU-Zeit = <Sekunden>.<drei Ziffern>"' 'xxx' \
    '-se 10 10' '-ze 10 10' '-e 10'
SED=-z fall e.max.10.txt 's|\nCPU-Zeit.*||' \
    'Zeile 2, Spalte 14: Datei endet in "CPU-Zeit = <Sekunden>.<drei Ziffern>"' 'xxx' \
    '-se 10 10' '-ze 5 10' '-remax 10 10' '-bemax 10 10' '-blemax 10 10 0' '-la 5 10 5' '-e 10'
fall e.min.10.txt 's|^m = 10$|m = 11|' 'Zeile 1, Spalte 5: m = 11, der Dateiname nennt m = 10' 'xxx' \
    '-se 10 10' '-l 10 10' '-sa 5 10 5' '-hyp3 10 10' '-remin 10 10' '-aemin_z 10' '-e 10'
# Tables that end early: inside a line, at a line end, empty; in the listing
# too, which used to stop with an assertion.
fall e.min.10.Z.txt '$s/\t[0-9]*$//' 'Zeile 5, Spalte 5: Datei endet vor 5 x 5 Werten' 'xxx' \
    '-remin 10 10' '-pa 10 10' '-a2e 10 10' '-aemin_z 10' '-bemin 10 10' '-nnbemin 10 10' \
    '-gnnbemin 5 11' '-e 10'
fall ve.max.10.N.txt '$d' 'Zeile 5, Spalte 1: Datei endet vor 5 x 5 Werten' 'xxx' \
    '-rvemax 10 10' '-a2ve 10 10' '-avemax_g 10' '-bvemax 10 10' '-ve 10'
SED=-z fall e.min.10.N.txt 's|.*||' 'Zeile 1, Spalte 1: Datei endet vor 5 x 5 Werten' 'xxx' \
    '-remin 10 10' '-pa 10 10' '-e 10'
# Names that are no regular file: a FIFO must not block, a directory or a
# device must not be read; a link that points to itself cannot be opened.
ERSETZE='mkfifo "$1"' fall e.min.10.txt '' 'keine regulaere Datei, sondern eine FIFO' 'xxx' \
    '-se 10 10' '-ze 10 10' '-remin 10 10' '-hyp6 10 10' '-e 10'
ERSETZE='mkfifo "$1"' fall e.min.10.Z.txt '' 'keine regulaere Datei, sondern eine FIFO' 'xxx' \
    '-remin 10 10' '-u 10 10' '-a2e 10 10' '-pa 10 10' '-e 10'
ERSETZE='mkdir "$1"' fall e.max.10.N.txt '' 'keine regulaere Datei, sondern ein Verzeichnis' 'xxx' \
    '-remax 10 10' '-u 10 10' '-a2e 10 10' '-bemax 10 10' '-e 10'
ERSETZE='ln -s /dev/zero "$1"' fall ve.min.10.txt '' 'keine regulaere Datei, sondern ein Geraet' 'xxx' \
    '-sve 10 10' '-l 10 10' '-rvemin 10 10' '-ve 10'
ERSETZE='python3 -c "import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])" "$1"' \
    fall e.min.10.N.txt '' 'keine regulaere Datei, sondern ein Socket' 'xxx' '-remin 10 10' '-u 10 10' '-e 10'
ERSETZE='ln -s "$1" "$1"' fall e.min.10.txt '' 'Too many levels of symbolic links' 'xxx' \
    '-se 10 10' '-remin 10 10' '-e 10'

exit $fehler

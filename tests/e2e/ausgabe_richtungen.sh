#!/bin/bash
# ausgabe: statement 2 (-a2e, -a2ve), reachable directions (-remin .. -rvemax)
# and active inequalities (-aemin_z .. -avemax_g) on hand-made result files,
# each output compared whole with its expected text; then the files that
# stop a report (summary of one line, short table, value above 32 bits).
set -u
AUSGABE="$BIN/ausgabe"
DATEN="$QUELLEN/tests/daten/richtungen"
ARBEIT=$(mktemp -d)
trap 'rm -rf "$ARBEIT"' EXIT
fehler=0

melde() {
    echo "FEHLER: $*"
    fehler=1
}

# vergleiche <expected file> <exit status expected> <ausgabe arguments...>
# runs inside the current directory; standard error must hold exactly the
# lines of $MELDUNGEN (the messages on files without the form), by default
# nothing
vergleiche() {
    local erwartet=$1 status=$2
    shift 2
    "$AUSGABE" "$@" > "$ARBEIT/aus.txt" 2> "$ARBEIT/err.txt"
    local rc=$?
    [ "$rc" = "$status" ] || melde "ausgabe $* endet mit $rc statt $status"
    if ! cmp -s "$erwartet" "$ARBEIT/aus.txt"; then
        melde "ausgabe $* weicht ab von $(basename "$erwartet"):"
        diff "$erwartet" "$ARBEIT/aus.txt" | head -20
    fi
    if [ -n "${MELDUNGEN:-}" ]; then
        printf '%s\n' "$MELDUNGEN" | cmp -s - "$ARBEIT/err.txt" ||
            melde "ausgabe $* meldet: $(cat "$ARBEIT/err.txt")"
    elif [ -s "$ARBEIT/err.txt" ]; then
        melde "ausgabe $* schreibt auf stderr: $(cat "$ARBEIT/err.txt")"
    fi
}

# wie_fehlend "<files>" <ausgabe arguments...>: in the current directory the
# report must print what it prints without those files, status 0, and on
# standard error exactly the lines of $MELDUNGEN.
wie_fehlend() {
    local dateien=$1
    shift
    rm -rf "$ARBEIT/ohne" && mkdir "$ARBEIT/ohne" && cp ./*.txt "$ARBEIT/ohne/"
    # shellcheck disable=SC2086
    (cd "$ARBEIT/ohne" && rm $dateien && "$AUSGABE" "$@" > "$ARBEIT/ohne.txt" 2> /dev/null)
    vergleiche "$ARBEIT/ohne.txt" 0 "$@"
}

KOPF_R='erreichbare Richtungen fuer egalitaere Gewichte, Minimum\nm\tMinimum\tRichtungen von Repraesentanten\n\n'

# The messages on the garbled summaries of the fixtures.
E16='ausgabe: e.min.16.txt: Zeile 2, Spalte 13: nicht die Form "minimum = <Zaehler>/<Nenner>"'
E11='ausgabe: e.min.11.txt: Zeile 2, Spalte 13: nicht die Form "minimum = <Zaehler>/<Nenner>"'
VE11='ausgabe: ve.min.11.txt: Zeile 2, Spalte 8: nicht die Form "minimum = <Zaehler>/<Nenner>"'
VEMAX11='ausgabe: ve.max.11.txt: Zeile 3, Spalte 13: nicht die Form "CPU-Zeit = <Sekunden>.<drei Ziffern>"'

mkdir "$ARBEIT/daten"
cp "$DATEN"/daten/* "$ARBEIT/daten/"
cd "$ARBEIT/daten" || exit 1
E="$DATEN/erwartet"

MELDUNGEN=$E16 vergleiche "$E/remin_5_16.txt" 0 -remin 5 16
vergleiche "$E/remax_5_16.txt" 0 -remax 5 16
vergleiche "$E/rvemin_5_16.txt" 0 -rvemin 5 16
vergleiche "$E/rvemax_5_16.txt" 0 -rvemax 5 16
vergleiche "$E/remin_6_6.txt" 0 -remin 6 6
vergleiche "$E/a2e_5_16.txt" 0 -a2e 5 16
vergleiche "$E/a2ve_5_16.txt" 0 -a2ve 5 16
vergleiche "$E/aemin_z_8.txt" 0 -aemin_z 8
vergleiche "$E/aemin_g_8.txt" 0 -aemin_g 8
vergleiche "$E/aemax_z_8.txt" 0 -aemax_z 8
vergleiche "$E/avemax_z_8.txt" 0 -avemax_z 8
vergleiche "$E/avemin_g_10.txt" 0 -avemin_g 10
vergleiche "$E/aemin_z_5.txt" 0 -aemin_z 5
vergleiche "$E/aemax_z_7.txt" 0 -aemax_z 7
vergleiche "$E/aemin_z_13.txt" 0 -aemin_z 13
vergleiche "$E/aemax_z_13.txt" 0 -aemax_z 13
MELDUNGEN=$E16 vergleiche "$E/aemin_z_16.txt" 0 -aemin_z 16

# The e tables of m = 10 as ve tables: in the finer classes every direction
# represents itself, so the cell [2][2] that violates -a2e is no violation.
mkdir "$ARBEIT/kopie"
for art in min max; do
    for teil in txt Z.txt N.txt; do
        cp "$ARBEIT/daten/e.$art.10.$teil" "$ARBEIT/kopie/ve.$art.10.$teil"
    done
done
cd "$ARBEIT/kopie" || exit 1
vergleiche "$E/a2ve_10_kopie.txt" 0 -a2ve 10 10

# The report frame's fixtures: exact values, a 0/0 row, a bound 0/0 with
# tables of zeros, 4294967295/2, garbled summaries, missing tables, a stray
# token and short tables.
RAHMEN="$QUELLEN/tests/daten/rahmen/ergebnisse"
if [ -d "$RAHMEN" ]; then
    mkdir "$ARBEIT/rahmen"
    cp "$RAHMEN"/* "$ARBEIT/rahmen/"
    cd "$ARBEIT/rahmen" || exit 1
    R="$DATEN/erwartet_rahmen"
    MELDUNGEN=$E11 vergleiche "$R/remin_5_14.txt" 0 -remin 5 14
    vergleiche "$R/remax_5_14.txt" 0 -remax 5 14
    MELDUNGEN=$VE11 vergleiche "$R/rvemin_5_14.txt" 0 -rvemin 5 14
    MELDUNGEN=$VEMAX11 vergleiche "$R/rvemax_5_14.txt" 0 -rvemax 5 14
    vergleiche "$R/a2e_5_12.txt" 0 -a2e 5 12
    vergleiche "$R/a2e_14_14.txt" 0 -a2e 14 14
    vergleiche "$R/a2ve_5_12.txt" 0 -a2ve 5 12
    vergleiche "$R/aemax_z_8.txt" 0 -aemax_z 8
    vergleiche "$R/avemax_z_8.txt" 0 -avemax_z 8
    vergleiche "$R/aemin_z_10.txt" 0 -aemin_z 10
    MELDUNGEN=$E11 vergleiche "$R/aemin_z_11.txt" 0 -aemin_z 11
    vergleiche "$R/avemax_z_14.txt" 0 -avemax_z 14
    # e.min.13 holds a stray token, e.max.13 and ve.min.13 a denominator
    # table one short: each is named and shown as missing
    MELDUNGEN='ausgabe: e.min.13.Z.txt: Zeile 3, Spalte 3: kein Wert aus Dezimalziffern
ausgabe: e.max.13.N.txt: Zeile 6, Spalte 6: Datei endet vor 6 x 6 Werten' \
        wie_fehlend "e.min.13.Z.txt e.max.13.N.txt" -a2e 13 13
    MELDUNGEN='ausgabe: ve.min.13.N.txt: Zeile 6, Spalte 6: Datei endet vor 6 x 6 Werten' \
        wie_fehlend ve.min.13.N.txt -a2ve 13 14
else
    melde "$RAHMEN fehlt"
fi

# Worker-written files for m = 8 and 10 (their vertices are the ones worked
# out by hand for the fixtures above).
WORKER="$QUELLEN/tests/daten/worker/daten"
if [ -d "$WORKER" ]; then
    mkdir "$ARBEIT/worker"
    cp "$WORKER"/* "$ARBEIT/worker/"
    cd "$ARBEIT/worker" || exit 1
    vergleiche "$E/worker_aemin_z_8.txt" 0 -aemin_z 8
    vergleiche "$E/avemin_g_10.txt" 0 -avemin_g 10
    printf 'erreichbare Richtungen fuer egalitaere Gewichte, Maximum\nm\tMaximum\tRichtungen von Repraesentanten\n\n8\t2/1\t4\n' \
        > "$ARBEIT/w1.txt"
    vergleiche "$ARBEIT/w1.txt" 0 -remax 8 8
    printf 'erreichbare Richtungen fuer vollstaendig egalitaere Gewichte, Minimum\nm\tMinimum\tRichtungen von Repraesentanten\n\n10\t1/2\t1, 3\n' \
        > "$ARBEIT/w2.txt"
    vergleiche "$ARBEIT/w2.txt" 0 -rvemin 10 10
    printf 'erreichbare Richtungen fuer egalitaere Gewichte, Minimum\nm\tMinimum\tRichtungen von Repraesentanten\n\n10\t1/2\t1\n' \
        > "$ARBEIT/w3.txt"
    vergleiche "$ARBEIT/w3.txt" 0 -remin 10 10
    head -6 "$E/a2e_5_16.txt" > "$ARBEIT/w4.txt"
    printf '10\tOK\tOK\n' >> "$ARBEIT/w4.txt"
    vergleiche "$ARBEIT/w4.txt" 0 -a2e 10 10
else
    melde "$WORKER fehlt"
fi

# The no-data test passes over column 0: minimum tables whose rows repeat row
# 0 everywhere but in column 0 hold no data (blank verdict, although their
# diagonal would violate statement 2), like maximum tables of equal rows.
mkdir "$ARBEIT/spalte0"
cd "$ARBEIT/spalte0" || exit 1
printf '1\t2\t3\t4\n5\t2\t3\t4\n6\t2\t3\t4\n7\t2\t3\t4\n' > e.min.8.Z.txt
printf '1\t1\t3\t4\n1\t1\t3\t4\n1\t1\t3\t4\n1\t1\t3\t4\n' > e.max.8.Z.txt
for art in min max; do printf '1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n1\t1\t1\t1\n' > e.$art.8.N.txt; done
{ head -6 "$E/a2e_5_16.txt"; printf '8\t  \t  \n'; } > "$ARBEIT/spalte0.txt"
vergleiche "$ARBEIT/spalte0.txt" 0 -a2e 8 8

# Large m without files: nothing of the size of m is taken (neither U, nor a
# vertex, nor a table), and the row count of U is printed in 64 bits.
mkdir "$ARBEIT/leer"
cd "$ARBEIT/leer" || exit 1
printf '1664100 Ungleichungen aufgestellt\naktive Ungleichungen f\374r repr\344sentative Richtungen\nvon vollst\344ndig egalitaeren Gewichten, Maximum\nm = 2582\n\n' \
    > "$ARBEIT/gross1.txt"
vergleiche "$ARBEIT/gross1.txt" 0 -avemax_g 2582
printf '999999999000000000 Ungleichungen aufgestellt\naktive Ungleichungen f\374r repr\344sentative Richtungen\nvon egalitaeren Gewichten, Minimum\nm = 2000000001\n\n' \
    > "$ARBEIT/gross2.txt"
vergleiche "$ARBEIT/gross2.txt" 0 -aemin_z 2000000001
head -6 "$E/a2ve_5_16.txt" > "$ARBEIT/gross3.txt"
printf '(2000000000)\tkeine Daten\n(2000000001)\tkeine Daten\n' >> "$ARBEIT/gross3.txt"
vergleiche "$ARBEIT/gross3.txt" 0 -a2ve 2000000000 2000000001
head -6 "$E/a2e_5_16.txt" > "$ARBEIT/gross4.txt"
printf '(2147483645)\tkeine Daten\n(2147483647)\tkeine Daten\n' >> "$ARBEIT/gross4.txt"
vergleiche "$ARBEIT/gross4.txt" 0 -a2e 2147483645 2147483647

# Files cut short are named and shown as missing.
mkdir "$ARBEIT/kaputt"
cd "$ARBEIT/kaputt" || exit 1
printf 'm = 8\n' > e.min.8.txt
for bericht in "-remin 8 8" "-aemin_z 8"; do
    # shellcheck disable=SC2086
    MELDUNGEN='ausgabe: e.min.8.txt: Zeile 2, Spalte 1: Datei endet in "minimum = <Zaehler>/<Nenner>"' \
        wie_fehlend e.min.8.txt $bericht
done

# A numerator table one value short.
cp "$ARBEIT/daten"/e.min.8.* "$ARBEIT/daten"/e.max.8.* .
printf '1\t1\t3\t2\n3\t1\t1\t2\n3\t1\t1\t2\n1\t1\t3\n' > e.min.8.Z.txt
for bericht in "-remin 8 8" "-a2e 8 8" "-aemin_z 8"; do
    # shellcheck disable=SC2086
    MELDUNGEN='ausgabe: e.min.8.Z.txt: Zeile 4, Spalte 4: Datei endet vor 4 x 4 Werten' \
        wie_fehlend e.min.8.Z.txt $bericht
done
"$AUSGABE" -remin 8 8 2> /dev/null | cmp -s - <(printf "${KOPF_R}8\t1/2\t\n") ||
    melde "-remin 8 8 mit kurzer Tabelle: nicht m und die Schranke"

# A denominator above 32 bits is no value: the tables count as missing (the
# line holds m and the bound), a message names the file, the report goes on.
cp "$ARBEIT/daten"/e.min.8.* .
printf '2\t1\t2\t1\n2\t1\t2\t1\n2\t1\t4294967296\t1\n2\t1\t2\t1\n' > e.min.8.N.txt
printf "${KOPF_R}8\t1/2\t\n" > "$ARBEIT/gross.txt"
MELDUNGEN='ausgabe: e.min.8.N.txt: Zeile 3, Spalte 3: Wert ausserhalb von 0 .. 4294967295' \
    vergleiche "$ARBEIT/gross.txt" 0 -remin 8 8

exit $fehler

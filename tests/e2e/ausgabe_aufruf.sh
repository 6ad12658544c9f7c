#!/bin/bash
# The command line of ausgabe: which word counts and option words lead to a
# report, to a refusal or to the help text, and the exit status of each.
# tests/daten/rahmen/hilfe.txt is the help text as the program must print it
# (Latin-1, one byte per umlaut).
set -u
fehler=0
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
hilfe="$QUELLEN/tests/daten/rahmen/hilfe.txt"
cp -r "$QUELLEN/tests/daten/rahmen/ergebnisse" "$arbeit/daten"
cd "$arbeit/daten"
A="$BIN/ausgabe"

printf 'm >= 4 muss uebergeben werden\n' > "$arbeit/m4"
printf 'm darf nicht durch 6 teilbar sein\n' > "$arbeit/m6"
for zahl in breite teiler anzahlprimteiler; do
    printf '%s muss zwischen -2147483648 und 2147483647 liegen\n' $zahl > "$arbeit/$zahl"
done

# Each line: expected output (hilfe, m4, m6, breite, teiler, anzahlprimteiler
# for the refusal of that third number, or lauf: a report ran, its output
# starts with the given text), expected status, then the arguments. Numbers
# are read as atoi reads them, but one beyond the int range, which atoi would
# wrap (4294967301 into 5), is refused like a bad value of its argument.
while IFS='|' read -r erwartet status argumente; do
    [ -z "$erwartet" ] && continue
    # shellcheck disable=SC2086
    { "$A" $argumente > "$arbeit/aus" 2> "$arbeit/err"; } 2> /dev/null
    rc=$?
    if [ "$rc" != "$status" ]; then
        echo "FEHLER ausgabe $argumente: Status $rc statt $status"; fehler=1
    fi
    case "$erwartet" in
    hilfe) datei="$hilfe" ;;
    m4) datei="$arbeit/m4" ;;
    m6) datei="$arbeit/m6" ;;
    breite | teiler | anzahlprimteiler) datei="$arbeit/$erwartet" ;;
    lauf:*)
        anfang="${erwartet#lauf:}"
        if [ "$(head -c ${#anfang} "$arbeit/aus")" != "$anfang" ]; then
            echo "FEHLER ausgabe $argumente: Bericht beginnt nicht mit '$anfang'"
            head -3 "$arbeit/aus"; fehler=1
        fi
        if cmp -s "$hilfe" "$arbeit/aus"; then
            echo "FEHLER ausgabe $argumente: Hilfe statt Bericht"; fehler=1
        fi
        continue ;;
    esac
    if ! cmp -s "$datei" "$arbeit/aus"; then
        echo "FEHLER ausgabe $argumente: Ausgabe ist nicht $erwartet"
        diff "$datei" "$arbeit/aus" | head -5; fehler=1
    fi
done <<'EOF'
hilfe|1|
hilfe|1|-e
hilfe|1|-se
hilfe|1|-se 5
hilfe|1|-se 5 9 1
hilfe|1|-e 5 7
hilfe|1|-e 5 7 9
hilfe|1|-SE 5 20
hilfe|1|-lhyp6 5 100
hilfe|1|-lhyp7 5 100
hilfe|1|-sa 5 30
hilfe|1|-x 5
hilfe|1|e 5
m4|1|-e 3
m4|1|-e 0
m4|1|-e -8
m4|1|-e zehn
m6|1|-e 6
m6|1|-ve 12
lauf:+-----|0|-e 4
lauf:+-----|0|-ve 4
lauf:+-----|0|-e 5
m4|1|-se 4 20
m4|1|-se 20 10
m4|1|-se 0 0
m4|1|-sve zehn 20
m4|1|-u 4 4
lauf:+-----|0|-se 5 20
lauf:+-----|0|-se 5 5
lauf:+-----|0|-se 6 6
m4|1|-phi 0 12
m4|1|-phi 5 4
lauf:|0|-phi 1 12
m4|1|-sa 4 30 5
m4|1|-blemin 30 5 12
lauf:|0|-sa 5 30 5 noch ein Wort
m4|1|-e 4294967301
m4|1|-e 99999999999
m4|1|-e 2147483648
m4|1|-e -2147483649
m4|1|-e 99999999999999999999999
m6|1|-e 12abc
lauf:+-----|1|-e 2147483647
m4|1|-se 5 4294967301
m4|1|-se 4294967301 4294967302
m4|1|-se -4294967291 9
m4|1|-phi 1 2147483648
lauf:+-----|0|-se 2147483647 2147483647
m4|1|-blemin 5 4294967301 12
m4|1|-sa 4294967301 9 5
breite|1|-blemin 5 9 4294967308
breite|1|-blvemax 5 9 -99999999999
teiler|1|-sa 5 30 4294967301
teiler|1|-la 5 30 -2147483649
anzahlprimteiler|1|-sap 5 30 4294967298
anzahlprimteiler|1|-lap 5 30 99999999999999999999
lauf:|0|-sa 5 30 2147483647
lauf:|0|-sa 5 30 -2147483648
lauf:|0|-blemin 5 5 -2147483648
EOF

# The -e listing of m = 4 as a whole: w2 = 2 and w1 = 1 in every direction.
{
    printf '+----------------------------------------------------\n'
    printf '| Schranken fuer egalitaere Gewichte: m = 4\n'
    printf '+--------------------------------------------------------------\n'
    printf 'm = 4\nminimum = 1\nCPU-Zeit = 0.001\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i minimiert wurde:\n'
    printf '1\t2\n1\t2\n'
    printf 'm = 4\nmaximum = 2\nCPU-Zeit = 0.002\n'
    printf 'In der i-ten Zeile steht die Ecke, die gefunden wurde, als in die Richtung i maximiert wurde:\n'
    printf '1\t2\n1\t2\n'
} > "$arbeit/e4"
"$A" -e 4 > "$arbeit/aus"
cmp -s "$arbeit/e4" "$arbeit/aus" || { echo "FEHLER -e 4"; diff "$arbeit/e4" "$arbeit/aus"; fehler=1; }

# A five-word option ignores further words: the same output with and without.
"$A" -sa 5 30 5 > "$arbeit/sa5"
"$A" -sa 5 30 5 noch ein Wort > "$arbeit/sa5w"
cmp -s "$arbeit/sa5" "$arbeit/sa5w" || { echo "FEHLER -sa mit weiteren Woertern"; fehler=1; }

# Every option word leads to its report with its own number of words (in a
# directory without result files; what the report prints is its business) and
# to the help with any other number.
mkdir "$arbeit/leer" && cd "$arbeit/leer"
optionen_m="-e -ve -aemin_z -aemin_g -aemax_z -aemax_g -avemin_z -avemin_g -avemax_z -avemax_g"
optionen_bereich="-se -sve -l -ps -pa -a4 -ltv -tv -a2e -a2ve -u -ze -zve -remin -remax -rvemin
  -rvemax -bemin -bemax -bvemin -bvemax -hyp1 -hyp2 -phi -hyp3 -hyp4 -hyp5 -hyp6 -hyp7 -lhyp1
  -lhyp2 -lhyp3 -lhyp4 -lhyp5 -nnbemin -gnnbemin -nnbvemin -gnnbvemin -lnnbemin -lnnbvemin"
optionen_zahl="-blemin -blemax -blvemin -blvemax -sa -la -sap -lap"
hilfe_bei() { # ERWARTET(ja|nein) ARGUMENTE...
    local soll="$1"
    shift
    { "$A" "$@" > "$arbeit/aus" 2> /dev/null; } 2> /dev/null
    local rc=$? ist=nein
    cmp -s "$hilfe" "$arbeit/aus" && ist=ja
    if [ "$ist" != "$soll" ] || { [ "$ist" = ja ] && [ "$rc" != 1 ]; }; then
        echo "FEHLER ausgabe $*: Hilfe $ist (erwartet $soll), Status $rc"; fehler=1
    fi
}
for o in $optionen_m; do hilfe_bei nein $o 5; hilfe_bei ja $o 5 7; hilfe_bei ja $o 5 7 2; done
for o in $optionen_bereich; do hilfe_bei nein $o 5 7; hilfe_bei ja $o 5; hilfe_bei ja $o 5 7 2; done
for o in $optionen_zahl; do hilfe_bei nein $o 5 7 2; hilfe_bei ja $o 5; hilfe_bei ja $o 5 7; done
cd "$arbeit/daten"

# Standard output that cannot be written: a message on standard error and
# status 1, for a report, a report that stops on a file, a refusal and the
# help.
for argumente in "-se 5 30" "-e 5" "-ps 5 30" "-gnnbemin 5 30" "-u 5 30" "-e 6" "-x"; do
    # shellcheck disable=SC2086
    { "$A" $argumente > /dev/full 2> "$arbeit/err"; } 2> /dev/null
    rc=$?
    [ "$rc" = 1 ] || { echo "FEHLER ausgabe $argumente > /dev/full: Status $rc"; fehler=1; }
    grep -q '^ausgabe: Standardausgabe nicht geschrieben' "$arbeit/err" ||
        { echo "FEHLER ausgabe $argumente > /dev/full: $(cat "$arbeit/err")"; fehler=1; }
done

# The help text: 60 paragraphs and 5 summary lines, ending in the line of
# -sap and -lap and an empty line.
[ "$(grep -c '^ausgabe -[a-zA-Z0-9_]* ' "$hilfe")" = 60 ] || { echo "FEHLER hilfe.txt: nicht 60 Absaetze"; fehler=1; }
[ "$(grep -c '^ausgabe -\[' "$hilfe")" = 5 ] || { echo "FEHLER hilfe.txt: nicht 5 Zusammenfassungen"; fehler=1; }
[ "$(tail -c 2 "$hilfe" | od -An -c | tr -d ' ')" = '\n\n' ] || { echo "FEHLER hilfe.txt: Ende"; fehler=1; }
# Umlauts are single Latin-1 bytes (0xfc for u-umlaut), never UTF-8.
grep -q "$(printf '\xc3')" "$hilfe" && { echo "FEHLER hilfe.txt: UTF-8"; fehler=1; }
grep -q "$(printf '\t\xfcberpr\xfcft die gefundenen Daten')" "$hilfe" || { echo "FEHLER hilfe.txt: -u"; fehler=1; }

exit $fehler

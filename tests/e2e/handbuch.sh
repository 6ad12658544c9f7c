#!/bin/bash
# The man pages in man/: one per program, each rendered by man and by groff
# without a warning. The options that ausgabe's page names under each number
# of words lead to a report with that number of words, and every option word
# of the help text that leads to a report is on the page.
set -u
BIN=${BIN:?BIN must name the directory of the built programs}
QUELLEN=${QUELLEN:?QUELLEN must name the source tree}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0
for werkzeug in man groff; do
    command -v $werkzeug > /dev/null ||
        { echo "FEHLER: $werkzeug missing (bash .ci/setup tests installs it)"; exit 1; }
done

for p in schranken ausgabe talvonn; do
    seite="$QUELLEN/man/$p.1"
    [ -f "$seite" ] || { echo "FEHLER: no man page $seite"; fehler=1; continue; }
    MANWIDTH=80 man --warnings -l "$seite" > "$arbeit/$p.txt" 2> "$arbeit/err"
    if [ $? != 0 ] || [ -s "$arbeit/err" ]; then
        echo "FEHLER man $p.1:"; head -5 "$arbeit/err"; fehler=1
    fi
    groff -man -ww -z "$seite" 2> "$arbeit/err"
    [ -s "$arbeit/err" ] && { echo "FEHLER groff $p.1:"; head -5 "$arbeit/err"; fehler=1; }
    grep -q "^NAME" "$arbeit/$p.txt" && grep -q "^       $p - " "$arbeit/$p.txt" ||
        { echo "FEHLER $p.1: no NAME line for $p"; fehler=1; }
done

# ausgabe's options by section: the tag lines (indented by 7) of the three
# subsections under OPTIONS, and the number of words each takes.
mkdir "$arbeit/leer" && cd "$arbeit/leer"
hilfe="$QUELLEN/tests/daten/rahmen/hilfe.txt"
awk '
    /^OPTIONS/ { drin = 1; next }
    /^[A-Z]/ { drin = 0 }
    drin && /^   One number m/ { zahlen = "5" }
    drin && /^   A range von bis$/ { zahlen = "5 7" }
    drin && /^   A range von bis and a third number/ { zahlen = "5 7 2" }
    drin && /^       -/ {
        n = split($0, w, /[ ,]+/)
        for (i = 1; i <= n; i++) if (w[i] ~ /^-[a-z0-9_]+$/) print w[i] "|" zahlen
    }' "$arbeit/ausgabe.txt" > "$arbeit/seite"
[ "$(wc -l < "$arbeit/seite")" = 58 ] || { echo "FEHLER ausgabe.1: not the 58 options that lead to a report"; fehler=1; }
while IFS='|' read -r wort zahlen; do
    # shellcheck disable=SC2086
    { "$BIN/ausgabe" "$wort" $zahlen > "$arbeit/aus" 2> /dev/null; } 2> /dev/null
    cmp -s "$hilfe" "$arbeit/aus" && { echo "FEHLER ausgabe.1: $wort $zahlen prints the help"; fehler=1; }
done < "$arbeit/seite"
# every option word of the help text that leads to a report is on the page
sed -n 's/^ausgabe \(-[a-z0-9_]*\) \(.*\)$/\1 \2/p' "$hilfe" | while read -r wort argumente; do
    zahlen=$(echo "$argumente" | sed 's/[a-z]*/5/g; s/^5 5 5$/5 7 2/; s/^5 5$/5 7/')
    # shellcheck disable=SC2086
    { "$BIN/ausgabe" "$wort" $zahlen > "$arbeit/aus" 2> /dev/null; } 2> /dev/null
    if ! cmp -s "$hilfe" "$arbeit/aus" && ! grep -q "^$wort|" "$arbeit/seite"; then
        echo "FEHLER ausgabe.1 does not name $wort"; echo x >> "$arbeit/fehlt"
    fi
done
[ -f "$arbeit/fehlt" ] && fehler=1

exit $fehler

#!/bin/bash
# --help and --version of the three programs: status 0; the version line
# carries the version of the project line in CMakeLists.txt; the report
# program's help is its help text; the worker answers without touching the
# job file of its directory. Any other command line keeps its meaning, and an
# answer that cannot be written ends with status 1.
set -u
BIN=${BIN:?BIN must name the directory of the built programs}
QUELLEN=${QUELLEN:?QUELLEN must name the source tree}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0

version=$(sed -n 's/^project(gewichte VERSION \([0-9][0-9.]*\)[ )].*/\1/p' "$QUELLEN/CMakeLists.txt")
[ -n "$version" ] || { echo "FEHLER: no version in the project line of CMakeLists.txt"; exit 1; }

# A directory with an open job and its result directories, for the worker.
mkdir "$arbeit/lauf" "$arbeit/lauf/daten" "$arbeit/lauf/daten.schnell"
cd "$arbeit/lauf"
printf 'e 5\n' > schranken.config.txt
stand() { find . -printf '%p %s %i %T@ %m\n' | sort; }
stand > "$arbeit/vorher"

# the expected answers
for p in schranken ausgabe talvonn; do
    printf '%s (gewichte) %s\n' $p "$version" > "$arbeit/$p.version"
done
cp "$QUELLEN/tests/daten/rahmen/hilfe.txt" "$arbeit/ausgabe.hilfe"

for p in schranken ausgabe talvonn; do
    for wort in --help --version; do
        name="$p $wort"
        "$BIN/$p" $wort > "$arbeit/aus" 2> "$arbeit/err"
        rc=$?
        [ $rc = 0 ] || { echo "FEHLER $name: status $rc"; fehler=1; }
        [ -s "$arbeit/err" ] && { echo "FEHLER $name: standard error: $(head -3 "$arbeit/err")"; fehler=1; }
        erwartet="$arbeit/$p.${wort#--}"
        if [ -f "$erwartet" ] && ! cmp -s "$erwartet" "$arbeit/aus"; then
            echo "FEHLER $name: output differs"; diff "$erwartet" "$arbeit/aus" | head -10; fehler=1
        fi
        cp "$arbeit/aus" "$arbeit/$p.${wort#--}.ist"
        # an answer that cannot be written
        "$BIN/$p" $wort > /dev/full 2> "$arbeit/err"
        rc=$?
        [ $rc = 1 ] && grep -q "^$p: Standardausgabe nicht geschrieben" "$arbeit/err" ||
            { echo "FEHLER $name > /dev/full: status $rc, $(head -3 "$arbeit/err")"; fehler=1; }
    done
done

# The worker's and talvonn's help: what the worker reads and writes and where
# the README is; talvonn's argument.
for text in schranken.config.txt daten/ daten.schnell/ share/doc/gewichte/README.md; do
    grep -qF "$text" "$arbeit/schranken.help.ist" ||
        { echo "FEHLER schranken --help names no $text"; fehler=1; }
done
grep -qx 'Aufruf: talvonn m' "$arbeit/talvonn.help.ist" ||
    { echo "FEHLER talvonn --help names no argument m"; fehler=1; }

# the worker ran no job: nothing in its directory changed or appeared
stand > "$arbeit/nachher"
cmp -s "$arbeit/vorher" "$arbeit/nachher" ||
    { echo "FEHLER schranken --help/--version touched the directory:"; diff "$arbeit/vorher" "$arbeit/nachher"; fehler=1; }

# Other command lines keep their meaning. The worker ignores them and runs
# the job; ausgabe shows the help with status 1 (the words are no option
# of the family their count picks); talvonn takes the one argument as m, and
# two as too many.
for argumente in "--help x" "--version --help" "-h" "--HELP" "help" "--versio"; do
    printf 'e 5\n' > schranken.config.txt
    rm -rf daten/* && "$BIN/schranken" $argumente > /dev/null 2>&1
    grep -qx 'fertig 5 e' schranken.config.txt && [ -f daten/e.min.5.txt ] ||
        { echo "FEHLER schranken $argumente: the job did not run"; fehler=1; }
done
cd "$arbeit"
printf 'nur einen und genau einen Parameter\n' > "$arbeit/anzahl"
printf 'm >+ 4 muss uebergeben werden\n' > "$arbeit/klein"
while IFS='|' read -r programm erwartet status argumente; do
    # shellcheck disable=SC2086
    "$BIN/$programm" $argumente > "$arbeit/aus" 2> /dev/null
    rc=$?
    if [ $rc != "$status" ] || ! cmp -s "$arbeit/$erwartet" "$arbeit/aus"; then
        echo "FEHLER $programm $argumente: status $rc (expected $status), output:"
        head -3 "$arbeit/aus"; fehler=1
    fi
done <<'EOF_FAELLE'
ausgabe|ausgabe.hilfe|1|--help 5
ausgabe|ausgabe.hilfe|1|--version 5 7
ausgabe|ausgabe.hilfe|1|-help
ausgabe|ausgabe.hilfe|1|--HELP
ausgabe|ausgabe.hilfe|1|-V
talvonn|anzahl|1|--help 5
talvonn|anzahl|1|--version --help
talvonn|klein|1|-h
talvonn|klein|1|--Version
EOF_FAELLE

exit $fehler

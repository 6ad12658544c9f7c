#!/bin/bash
# Several workers over one job file, as the README tells: a job put back from
# the claim of a killed worker and a job added under the lock, then four
# workers started by the README's recipe on a dozen jobs, one of each code.
# Each job is done exactly once (announced once, recorded once as done), no
# line is lost or doubled, and every job's result triples stand in the
# directory its code writes.
set -euo pipefail
: "${BIN:?}" "${QUELLEN:?}"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
mkdir daten daten.schnell

fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

# code, m, directory and triples it writes (family.sense)
auftraege=(
    "e 25 daten e.min e.max"                "ve 23 daten ve.min ve.max"
    "ee 7 daten e.min e.max"                "eve 7 daten ve.min ve.max"
    "se 8 daten.schnell e.min e.max"        "sve 8 daten.schnell ve.min ve.max"
    "ge 9 daten.schnell e.min e.max"        "gve 9 daten.schnell ve.min ve.max"
    "f-e 10 daten.schnell e.min"            "f+e 10 daten.schnell e.max"
    "f-ve 11 daten.schnell ve.min"          "f+ve 11 daten.schnell ve.max"
)
# The commands as the README gives them; each must stand there line for line.
zurueck='flock schranken.config.txt.lock sed -i --follow-symlinks '"'s/^(mache 23 ve)$/ve 23/'"' schranken.config.txt'
dazu='flock schranken.config.txt.lock sh -c '"'"'echo "e 25" >> schranken.config.txt'"'"
rezept=('for i in 1 2 3 4; do schranken > lauf.$i.txt & done' 'wait')
for zeile in "$zurueck" "$dazu" "${rezept[@]}"; do
    grep -qxF "    $zeile" "$QUELLEN/README.md" || falsch "README lacks the line: $zeile"
done

# all jobs but the first: ve 23 as a killed worker left it
for a in "${auftraege[@]:1}"; do
    set -- $a
    if [ "$1" = ve ]; then printf '(mache %s %s)\n' "$2" "$1"; else printf '%s %s\n' "$1" "$2"; fi
done > schranken.config.txt
eval "$zurueck"
eval "$dazu"
PATH="$BIN:$PATH"
eval "${rezept[0]}
${rezept[1]}"

for i in 1 2 3 4; do
    [ "$(tail -n 1 lauf.$i.txt)" = "fertig! regulaer beendet." ] || falsch "worker $i did not end regularly"
done
# twelve announcements, all different: each job ran once
cat lauf.*.txt | grep '\.\.\.m=[0-9]*\.\.\.$' | sort > angekuendigt
[ "$(wc -l < angekuendigt)" = 12 ] && [ -z "$(uniq -d angekuendigt)" ] ||
    { falsch "announcements:"; cat angekuendigt; }
# every job line done, in place (the added one last), none twice, nothing else
for a in "${auftraege[@]:1}" "${auftraege[0]}"; do
    set -- $a
    printf 'fertig %s %s\n' "$2" "$1"
done | cmp -s - schranken.config.txt || { falsch "job file afterwards:"; cat schranken.config.txt; }
for a in "${auftraege[@]}"; do
    set -- $a
    code=$1 m=$2 verzeichnis=$3
    shift 3
    for art in "$@"; do
        for endung in txt Z.txt N.txt; do
            [ -s "$verzeichnis/$art.$m.$endung" ] || falsch "$code $m: $verzeichnis/$art.$m.$endung missing"
        done
        [ "$(head -n 1 "$verzeichnis/$art.$m.txt")" = "m = $m" ] || falsch "$code $m: summary of $art"
    done
done
exit $fehler

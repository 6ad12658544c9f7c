#!/bin/bash
# The worker when things go wrong or run side by side: killed in the middle of
# a job, two workers started at once on one job file, a missing daten/.
set -euo pipefail
: "${BIN:?}" "${QUELLEN:?}"
daten="$QUELLEN/tests/daten/schranken"
arbeit="$(mktemp -d)"
kinder=""
trap 'for p in $kinder; do kill -9 "$p" 2>/dev/null || true; done; rm -rf "$arbeit"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
vergleiche() { diff -u "$1" "$2" >&2 || fehler "$2 weicht ab"; }

# --- Killed while it computes e 97 (several seconds): the job file is whole,
# the killed job stays claimed, no result file of it exists in part, and the
# next run takes the next open job.
mkdir "$arbeit/abbruch" && cd "$arbeit/abbruch"
mkdir daten daten.schnell
printf '%s\n' '# vorne' 'e 97' 've 7' '# hinten' > schranken.config.txt
"$BIN/schranken" > ausgabe.txt 2>&1 &
arbeiter=$!
kinder="$arbeiter"
for _ in $(seq 1 200); do
    grep -qx '(mache 97 e)' schranken.config.txt 2>/dev/null && break
    sleep 0.05
done
sleep 0.5
kill -9 "$arbeiter"
wait "$arbeiter" 2>/dev/null || true
kinder=""
printf '%s\n' '# vorne' '(mache 97 e)' 've 7' '# hinten' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
# A result file of the killed job exists only whole: the triple complete,
# each table 48 lines of 48 values.
for art in min max; do
    stamm="daten/e.$art.97"
    if [ -e "$stamm.txt" ] || [ -e "$stamm.Z.txt" ] || [ -e "$stamm.N.txt" ]; then
        for t in Z N; do
            [ "$(grep -cE '^[0-9]+(	[0-9]+){47}$' "$stamm.$t.txt")" -eq 48 ] || fehler "$stamm.$t.txt unvollstaendig"
            [ "$(wc -l < "$stamm.$t.txt")" -eq 48 ] || fehler "$stamm.$t.txt unvollstaendig"
        done
        [ "$(wc -l < "$stamm.txt")" -eq 3 ] || fehler "$stamm.txt unvollstaendig"
    fi
done
"$BIN/schranken" > ausgabe2.txt
printf '%s\n' '# vorne' '(mache 97 e)' 'fertig 7 ve' '# hinten' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
grep -q 'suchen...m=97' ausgabe2.txt && fehler "e 97 noch einmal genommen"
python3 "$daten/ecken_pruefen.py" daten ve 7

# --- Two workers started at once on one job file: every job claimed once,
# every line in its final state, nothing lost.
mkdir "$arbeit/zwei" && cd "$arbeit/zwei"
mkdir daten daten.schnell
liste="5 7 8 10 11 13 14 16"
: > schranken.config.txt
for m in $liste; do
    printf 'e %d\nve %d\n' "$m" "$m" >> schranken.config.txt
    printf 'fertig %d e\nfertig %d ve\n' "$m" "$m" >> erwartet.txt
done
printf '# Ende der Liste\n' >> schranken.config.txt
printf '# Ende der Liste\n' >> erwartet.txt
"$BIN/schranken" > ausgabe.1 2>&1 &
a=$!
"$BIN/schranken" > ausgabe.2 2>&1 &
b=$!
kinder="$a $b"
wait "$a" || fehler "erster Arbeiter: Status $?"
wait "$b" || fehler "zweiter Arbeiter: Status $?"
kinder=""
vergleiche erwartet.txt schranken.config.txt
grep -h 'Gewichte suchen\.\.\.m=' ausgabe.1 ausgabe.2 | sort > genommen.txt
for m in $liste; do
    echo "Schranken fuer egalitaere Gewichte suchen...m=$m..."
    echo "Schranken fuer vollstaendig egalitaere Gewichte suchen...m=$m..."
done | sort > alle.txt
vergleiche alle.txt genommen.txt
grep -qx 'fertig! regulaer beendet.' ausgabe.1 || fehler "erster Arbeiter ohne Schlusszeile"
grep -qx 'fertig! regulaer beendet.' ausgabe.2 || fehler "zweiter Arbeiter ohne Schlusszeile"
[ -z "$(ls -d schranken.config.txt.tmp* 2>/dev/null)" ] || fehler "temporaere Kopie uebrig"
python3 "$daten/ecken_pruefen.py" daten e $liste
python3 "$daten/ecken_pruefen.py" daten ve $liste

# --- Without daten/: the directory and the reason are named before anything
# is computed, the jobs for daten/ stay open and none is claimed, the job for
# daten.schnell/ runs, and the worker ends with status 1 instead of its last
# line.
mkdir "$arbeit/ohne" && cd "$arbeit/ohne"
mkdir daten.schnell
printf '%s\n' 'e 5' 'se 5' 've 5' > schranken.config.txt
status=0
"$BIN/schranken" > ausgabe.txt 2> fehler.txt || status=$?
[ "$status" -eq 1 ] || fehler "Exit-Status $status trotz fehlendem daten/"
cat > erwartet.txt <<'ENDE'
Ergebnisverzeichnis daten/ kann nicht beschrieben werden: No such file or directory
Auftrag e 5 bleibt offen, keine weiteren Auftraege fuer daten/
nicht regulaer beendet.
ENDE
vergleiche erwartet.txt fehler.txt
grep -q 'regulaer beendet' ausgabe.txt && fehler "Schlusszeile trotz Fehler"
grep -q 'egalitaere Gewichte suchen' ausgabe.txt && fehler "Auftrag fuer daten/ gerechnet"
printf '%s\n' 'e 5' 'fertig 5 se' 've 5' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
[ ! -e daten ] || fehler "daten/ angelegt"
[ "$(ls)" = "$(printf 'ausgabe.txt\ndaten.schnell\nerwartet.txt\nfehler.txt\nschranken.config.txt\nschranken.config.txt.lock')" ] ||
    fehler "unerwartete Dateien: $(ls)"
# A file in place of daten/ is no directory.
touch daten
printf '%s\n' 've 5' > schranken.config.txt
status=0
"$BIN/schranken" > ausgabe.txt 2> fehler.txt || status=$?
[ "$status" -eq 1 ] || fehler "Exit-Status $status mit Datei daten"
grep -qx 'Ergebnisverzeichnis daten/ kann nicht beschrieben werden: Not a directory' fehler.txt ||
    fehler "daten als Datei: $(cat fehler.txt)"
printf '%s\n' 've 5' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
echo "schranken_abbruch: ok"

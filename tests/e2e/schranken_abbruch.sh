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
[ ! -e schranken.config.txt.tmp ] || fehler "temporaere Kopie uebrig"
python3 "$daten/ecken_pruefen.py" daten e $liste
python3 "$daten/ecken_pruefen.py" daten ve $liste

# --- Without daten/: the results are reported with the file and the reason,
# the line stays claimed, no further job for daten/ is claimed, and the worker
# ends with a non-zero status instead of its last line.
mkdir "$arbeit/ohne" && cd "$arbeit/ohne"
printf '%s\n' 'e 5' 've 5' > schranken.config.txt
status=0
"$BIN/schranken" > ausgabe.txt 2> fehler.txt || status=$?
[ "$status" -eq 1 ] || fehler "Exit-Status $status trotz fehlendem daten/"
cat > erwartet.txt <<'ENDE'
Ergebnisdatei daten/e.min.5.Z.txt kann nicht angelegt werden: No such file or directory
Ergebnisdatei daten/e.max.5.Z.txt kann nicht angelegt werden: No such file or directory
Auftrag e 5 bleibt "(mache 5 e)": Ergebnis nicht geschrieben, keine weiteren Auftraege fuer daten/
nicht regulaer beendet.
ENDE
vergleiche erwartet.txt fehler.txt
grep -q 'regulaer beendet' ausgabe.txt && fehler "Schlusszeile trotz Fehler"
printf '%s\n' '(mache 5 e)' 've 5' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
[ ! -e daten ] || fehler "daten/ angelegt"
[ "$(ls)" = "$(printf 'ausgabe.txt\nerwartet.txt\nfehler.txt\nschranken.config.txt\nschranken.config.txt.lock')" ] ||
    fehler "unerwartete Dateien: $(ls)"
echo "schranken_abbruch: ok"

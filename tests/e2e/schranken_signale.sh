#!/bin/bash
# The worker under signals and odd job files: SIGTERM, SIGINT and SIGHUP in
# the middle of a job, while it waits for the lock to claim a job and while it
# waits to record one; a SIGHUP the worker was started to ignore; a job file
# that is a FIFO, a device or a socket; a claimed line removed under the lock;
# the lock file removed again and again while six workers share a job file.
# The moments are made certain by holding the lock and by waiting for the
# progress line of a direction, which also shows that a log file is written
# line by line.
set -euo pipefail
: "${BIN:?}" "${QUELLEN:?}"
daten="$QUELLEN/tests/daten/schranken"
arbeit="$(mktemp -d)"
kinder=""
trap 'for p in $kinder; do kill -9 "$p" 2>/dev/null || true; done; rm -rf "$arbeit"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
vergleiche() { diff -u "$1" "$2" >&2 || fehler "$2 weicht ab"; }

# Waits up to ten minutes (the sanitizer build is slow) until the command
# succeeds, as long as the worker runs.
warte() {
    for _ in $(seq 1 30000); do
        if "$@"; then return 0; fi
        kill -0 "$arbeiter" 2>/dev/null || fehler "Arbeiter beendet, ehe: $*"
        sleep 0.02
    done
    fehler "gewartet auf: $*"
}

# Starts the worker in the current directory with SIGINT and SIGHUP at their
# defaults (a script's background job would ignore SIGINT); its pid in
# $arbeiter, its output in aus.txt and err.txt.
starte() {
    env --default-signal=INT,HUP,TERM "$BIN/schranken" > aus.txt 2> err.txt 9>&- &
    arbeiter=$!
    kinder="$arbeiter"
}

# Waits for the worker; its exit status in $status.
ende() {
    status=0
    wait "$arbeiter" || status=$?
    kinder=""
}

# Whether the worker has the lock file open (it is about to lock it or waits).
sperre_offen() {
    local fd
    for fd in /proc/"$arbeiter"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$(pwd -P)/schranken.config.txt.lock" ] && return 0
    done
    return 1
}

keine_reste() {
    [ -z "$(find . -name '*.tmp*')" ] || fehler "uebrig: $(find . -name '*.tmp*')"
}

neu() {
    mkdir "$arbeit/$1" && cd "$arbeit/$1"
    mkdir daten daten.schnell
}

nummer() { kill -l "$1"; }

# --- In the middle of a job: after the progress line of direction 10 of the
# minimum phase. The job gets its open line back (the words after m are gone
# with the claim), nothing of it is left, the status is 128 + the signal's
# number, and the message names the job and the signal.
for sig in TERM INT HUP; do
    neu "mitten.$sig"
    printf '%s\n' '# vorne' 'e 97 und Rest' 've 7' > schranken.config.txt
    starte
    warte grep -q '(Richtung: 10)' aus.txt
    kill -s "$sig" "$arbeiter"
    ende
    [ "$status" -eq $((128 + $(nummer "$sig"))) ] || fehler "$sig: Exit-Status $status"
    printf '%s\n' '# vorne' 'e 97' 've 7' > erwartet.txt
    vergleiche erwartet.txt schranken.config.txt
    printf '%s\n' "Auftrag e 97 wieder offen: Abbruch durch SIG$sig" 'nicht regulaer beendet.' > erwartet.txt
    vergleiche erwartet.txt err.txt
    [ -z "$(ls daten)" ] || fehler "$sig: daten/: $(ls daten)"
    grep -q 'regulaer beendet' aus.txt && fehler "$sig: Schlusszeile"
    keine_reste
done

# --- While it waits for the lock to claim: no job is claimed, the job file
# is not even rewritten (the same file), nothing is announced.
for sig in TERM INT HUP; do
    neu "anspruch.$sig"
    printf '%s\n' 'e 7' > schranken.config.txt
    vorher="$(stat -c %i schranken.config.txt)"
    exec 9> schranken.config.txt.lock
    flock 9
    starte
    warte sperre_offen
    kill -s "$sig" "$arbeiter"
    sleep 0.1
    exec 9>&-
    ende
    [ "$status" -eq $((128 + $(nummer "$sig"))) ] || fehler "Anspruch $sig: Exit-Status $status"
    printf '%s\n' 'e 7' > erwartet.txt
    vergleiche erwartet.txt schranken.config.txt
    [ "$(stat -c %i schranken.config.txt)" = "$vorher" ] || fehler "Anspruch $sig: umgeschrieben"
    printf '%s\n' "Abbruch durch SIG$sig" 'nicht regulaer beendet.' > erwartet.txt
    vergleiche erwartet.txt err.txt
    [ ! -s aus.txt ] || fehler "Anspruch $sig: Ausgabe $(cat aus.txt)"
    keine_reste
done

# --- While it waits for the lock to record a finished job: the job is
# recorded as done, its triples are whole, and then the worker stops. Its log
# holds the last line of the job while it waits (line by line, not in blocks).
neu eintrag
printf '%s\n' 'e 97' 'e 5' > schranken.config.txt
starte
warte grep -qx '(mache 97 e)' schranken.config.txt
exec 9> schranken.config.txt.lock
flock 9
warte grep -q '^Ende: Programmzeit' aus.txt
kill -TERM "$arbeiter"
sleep 0.1
exec 9>&-
ende
[ "$status" -eq 143 ] || fehler "Eintrag: Exit-Status $status"
printf '%s\n' 'fertig 97 e' 'e 5' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
printf '%s\n' 'Abbruch durch SIGTERM' 'nicht regulaer beendet.' > erwartet.txt
vergleiche erwartet.txt err.txt
python3 "$daten/ecken_pruefen.py" daten e 97 > /dev/null || fehler "Eintrag: e 97 nicht ganz"
keine_reste

# --- Started with SIGHUP ignored, as nohup starts it: a SIGHUP changes
# nothing, the job runs to its end.
neu nohup
printf '%s\n' 'e 97' > schranken.config.txt
(trap '' HUP; exec "$BIN/schranken" > aus.txt 2> err.txt) &
arbeiter=$!
kinder="$arbeiter"
warte grep -q '(Richtung: 10)' aus.txt
kill -HUP "$arbeiter"
ende
[ "$status" -eq 0 ] || fehler "nohup: Exit-Status $status"
printf '%s\n' 'fertig 97 e' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
[ ! -s err.txt ] || fehler "nohup: $(cat err.txt)"

# --- A claimed line removed under the lock while its job runs: the outcome
# cannot be recorded, which the worker says; the results stay, the next job
# runs, and the status is 1.
neu entfernt
printf '%s\n' 'e 97' 've 7' > schranken.config.txt
starte
warte grep -qx '(mache 97 e)' schranken.config.txt
flock schranken.config.txt.lock sed -i '/^(mache 97 e)$/d' schranken.config.txt
ende
[ "$status" -eq 1 ] || fehler "entfernt: Exit-Status $status"
printf '%s\n' 'fertig 7 ve' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
printf '%s\n' 'Auftrag e 97 nicht eingetragen: "(mache 97 e)" steht nicht mehr in schranken.config.txt' \
    'nicht regulaer beendet.' > erwartet.txt
vergleiche erwartet.txt err.txt
python3 "$daten/ecken_pruefen.py" daten e 97 > /dev/null || fehler "entfernt: e 97 nicht ganz"
python3 "$daten/ecken_pruefen.py" daten ve 7 > /dev/null || fehler "entfernt: ve 7 nicht ganz"

# --- A job file that is no regular file: refused at once with status 1,
# without waiting for the lock (held here all the time) and without reading.
for art in fifo geraet socket; do
    neu "art.$art"
    case "$art" in
        fifo) mkfifo schranken.config.txt ;;
        geraet) ln -s /dev/zero schranken.config.txt ;;
        socket) python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("schranken.config.txt")' ;;
    esac
    : > schranken.config.txt.lock
    exec 9< schranken.config.txt.lock
    flock 9
    status=0
    timeout 20 "$BIN/schranken" > aus.txt 2> err.txt 9<&- || status=$?
    exec 9<&-
    [ "$status" -eq 1 ] || fehler "$art: Exit-Status $status"
    printf '%s\n' 'Auftragsdatei schranken.config.txt kann nicht gelesen werden: keine regulaere Datei' \
        'nicht regulaer beendet.' > erwartet.txt
    vergleiche erwartet.txt err.txt
    [ ! -s aus.txt ] || fehler "$art: Ausgabe $(cat aus.txt)"
done

# --- The lock file replaced while the worker waits for it, and the new one
# held by someone adding a job: the worker takes the lock on the new file and
# waits again, so it reads the job file only after the job was added.
neu ersetzt
printf '%s\n' 'e 5' > schranken.config.txt
exec 9> schranken.config.txt.lock
flock 9
starte
warte sperre_offen
rm schranken.config.txt.lock
exec 8> schranken.config.txt.lock
flock 8
exec 9>&-
warte sperre_offen
sleep 0.1
printf '%s\n' 'e 5' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
echo 'e 7' >> schranken.config.txt
exec 8>&-
ende
[ "$status" -eq 0 ] || fehler "ersetzt: Exit-Status $status"
printf '%s\n' 'fertig 5 e' 'fertig 7 e' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
[ ! -s err.txt ] || fehler "ersetzt: $(cat err.txt)"

# --- The lock file removed again and again while six workers take 60 small
# jobs: every job is done exactly once, every line recorded, no copy left.
neu ohnesperre
liste="5 7 8 10 11 13 14 16 17 19 20 22 23 25 26 28 29 31 32 34 35 37 38 40 41 43 44 46 47 49"
: > schranken.config.txt
: > erwartet.txt
for m in $liste; do
    printf 'e %d\nse %d\n' "$m" "$m" >> schranken.config.txt
    printf 'fertig %d e\nfertig %d se\n' "$m" "$m" >> erwartet.txt
done
(while :; do rm -f schranken.config.txt.lock; done) &
loescher=$!
kinder="$loescher"
pids=""
for i in 1 2 3 4 5 6; do
    "$BIN/schranken" > "lauf.$i.txt" 2>&1 &
    pids="$pids $!"
    kinder="$kinder $!"
done
for p in $pids; do
    wait "$p" || fehler "ohne Sperre: Arbeiter mit Status $?"
done
kill "$loescher"
wait "$loescher" 2>/dev/null || true
kinder=""
vergleiche erwartet.txt schranken.config.txt
cat lauf.*.txt | grep '\.\.\.m=[0-9]*\.\.\.$' | sort > angekuendigt
[ "$(wc -l < angekuendigt)" -eq 60 ] && [ -z "$(uniq -d angekuendigt)" ] ||
    fehler "ohne Sperre: Auftraege $(uniq -d angekuendigt | head -3), $(wc -l < angekuendigt) angekuendigt"
keine_reste
echo "schranken_signale: ok"

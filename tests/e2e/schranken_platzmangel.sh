#!/bin/bash
# The worker when its files cannot be written or its system cannot be held: a
# full disk, a work directory or a daten/ that cannot be written, an m whose
# system does not fit the memory. Each time: a message on standard error that
# names the file and the reason, a non-zero status, the job file whole and no
# job lost; a job that cannot be held ends "nicht geloest" and the next runs.
#
# As root the test uses small file systems of its own (tmpfs, read-only
# mounts); otherwise a file size limit stands in for the full disk and
# directory modes for the read-only ones.
set -euo pipefail
: "${BIN:?}" "${QUELLEN:?}"
daten="$QUELLEN/tests/daten/schranken"
arbeit="$(mktemp -d)"
montiert=""
aufraeumen() {
    for d in $montiert; do umount "$d" 2>/dev/null || true; done
    chmod -R u+w "$arbeit" 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }
vergleiche() { diff -u "$1" "$2" >&2 || fehler "$2 weicht ab"; }

mit_mount=0
if [ "$(id -u)" -eq 0 ] && mkdir "$arbeit/probe" && mount -t tmpfs -o size=64k tmpfs "$arbeit/probe" 2>/dev/null; then
    umount "$arbeit/probe"
    mit_mount=1
fi
if [ "$(id -u)" -eq 0 ] && [ "$mit_mount" -eq 0 ]; then
    echo "schranken_platzmangel: root ohne mount, Schreibschutz-Faelle uebersprungen" >&2
fi

# Makes directory $1 impossible to write into.
schreibschutz() {
    if [ "$mit_mount" -eq 1 ]; then
        mount --bind "$1" "$1" && montiert="$1 $montiert"
        mount -o remount,bind,ro "$1"
    else
        chmod a-w "$1"
    fi
}

# The job file after a run against the one before: each line as it was, or
# its claimed or done line; no line lost, none added.
keine_zeile_verloren() {  # vorher nachher
    python3 - "$1" "$2" <<'ENDE'
import sys
vorher = open(sys.argv[1], "rb").read().split(b"\n")
nachher = open(sys.argv[2], "rb").read().split(b"\n")
if len(vorher) != len(nachher):
    sys.exit("Zeilenzahl %d statt %d" % (len(nachher), len(vorher)))
for alt, neu in zip(vorher, nachher):
    teile = alt.split()
    erlaubt = [alt]
    if len(teile) == 2:
        erlaubt += [b"(mache %s %s)" % (teile[1], teile[0]), b"fertig %s %s" % (teile[1], teile[0])]
    if neu not in erlaubt:
        sys.exit("Zeile %r aus %r" % (neu, alt))
ENDE
}

# The checks after a run that could not go on: status 1 and no last line,
# the reason on standard error, the job file whole and in order, no copy and
# no temporary file left, and every plain job marked done has its triples
# whole. The job file before the run, the output and the messages are in
# $1.vorher, $1.ausgabe and $1.fehler (outside a full file system).
nach_fehler() {  # verzeichnis status grund
    local ort="$1" status="$2" grund="$3"
    [ "$status" -eq 1 ] || fehler "$ort: Exit-Status $status"
    grep -q 'regulaer beendet' "$ort.ausgabe" && fehler "$ort: Schlusszeile trotz Fehler"
    grep -q ": $grund\$" "$ort.fehler" || fehler "$ort: Grund fehlt: $(cat "$ort.fehler")"
    [ "$(tail -n 1 "$ort.fehler")" = 'nicht regulaer beendet.' ] || fehler "$ort: letzte Meldung"
    keine_zeile_verloren "$ort.vorher" "$ort/schranken.config.txt" || fehler "$ort: Auftragsdatei"
    # At most the job that failed for each result directory stays claimed.
    [ "$(grep -c '^(mache' "$ort/schranken.config.txt")" -le 2 ] || fehler "$ort: zu viele (mache ...)"
    [ -z "$(find "$ort" -name '*.tmp*')" ] || fehler "$ort: uebrig: $(find "$ort" -name '*.tmp*')"
    local code m
    while read -r _ m code; do
        case "$code" in e | ve) ;; *) continue ;; esac
        python3 "$daten/ecken_pruefen.py" "$ort/daten" "$code" "$m" > /dev/null ||
            fehler "$ort: $code $m fertig ohne ganze Ergebnisse"
    done < <(grep '^fertig' "$ort/schranken.config.txt")
}

# Runs the worker in directory $1 with the output beside it; with $2, under a
# file size limit of $2 KiB (the worker's alone: the copy of the job file
# before the run is made without it).
arbeiten() {  # verzeichnis [grenze]
    cp "$1/schranken.config.txt" "$1.vorher"
    local status=0
    (cd "$1" && if [ -n "${2:-}" ]; then ulimit -f "$2"; fi &&
        "$BIN/schranken" > "$1.ausgabe" 2> "$1.fehler") || status=$?
    echo "$status"
}

# --- No job file: the reason instead of the quiet last line, status 1, and
# nothing is created but the lock file.
mkdir "$arbeit/leer" && cd "$arbeit/leer"
status=0
"$BIN/schranken" > ausgabe.txt 2> fehler.txt || status=$?
[ "$status" -eq 1 ] || fehler "ohne Auftragsdatei: Exit-Status $status"
[ ! -s ausgabe.txt ] || fehler "ohne Auftragsdatei: $(cat ausgabe.txt)"
printf '%s\n' 'Auftragsdatei schranken.config.txt kann nicht gelesen werden: No such file or directory' \
    'nicht regulaer beendet.' > "$arbeit/erwartet.txt"
vergleiche "$arbeit/erwartet.txt" fehler.txt
[ "$(ls)" = "$(printf 'ausgabe.txt\nfehler.txt\nschranken.config.txt.lock')" ] || fehler "angelegt: $(ls)"

# --- A system that does not fit the memory ends its job "nicht geloest" with
# a message naming m, and the next job runs.
mkdir "$arbeit/gross" && cd "$arbeit/gross"
mkdir daten daten.schnell
printf '%s\n' 'eve 32767' 'e 7' > schranken.config.txt
"$BIN/schranken" > ausgabe.txt 2> fehler.txt || fehler "Exit-Status $?"
printf '%s\n' 'nicht geloest 32767 eve' 'fertig 7 e' > erwartet.txt
vergleiche erwartet.txt schranken.config.txt
grep -Eqx 'Zu wenig Speicher fuer m = 32767: das System braucht [0-9]{13} Bytes. Programm abgebrochen' ausgabe.txt ||
    fehler "Meldung fuer m = 32767 fehlt"
grep -q 'Ungleichungen aufgestellt' <(sed -n '1,/m=7\.\.\./p' ausgabe.txt) && fehler "System fuer 32767 aufgestellt"
[ ! -s fehler.txt ] || fehler "stderr: $(cat fehler.txt)"
python3 "$daten/ecken_pruefen.py" daten e 7 > /dev/null

# An allocation that fails (an address-space limit far below the system of
# m = 1001, a quarter of a gigabyte) is taken the same way. The sanitizer
# runtime cannot start under such a limit, so its build skips this case. (The
# loader's list is taken whole: with pipefail, a grep -q that stops reading
# early can kill ldd with SIGPIPE and turn the test false.)
if [[ "$(ldd "$BIN/schranken")" == *libasan* ]]; then
    echo "schranken_platzmangel: Speichergrenze im Sanitizer-Build uebersprungen" >&2
else
    printf '%s\n' 'f-e 1001' 'e 7' > schranken.config.txt
    (ulimit -v 150000; "$BIN/schranken" > ausgabe.txt 2> fehler.txt) || fehler "Exit-Status $?"
    printf '%s\n' 'nicht geloest 1001 f-e' 'fertig 7 e' > erwartet.txt
    vergleiche erwartet.txt schranken.config.txt
    grep -Eqx 'Zu wenig Speicher fuer m = 1001: das System braucht [0-9]+ Bytes. Programm abgebrochen' ausgabe.txt ||
        fehler "Meldung fuer m = 1001 fehlt"
fi

# --- A full disk: a 64 KiB file system with 12, 36, 44 or 60 KiB taken; the
# job file or a result file meets the full disk first. Without
# mounts, a file size limit below the size of the job file makes its rewrite
# fail in the same way.
auftraege() {
    printf '%s\n' '# Auftraege' 'e 25' 've 25' 'e 23' 've 23' 'e 22' 've 22' 'e 20' 've 20' 'e 19' 've 19'
}
for belegt in 12 36 44 60; do
    ort="$arbeit/voll$belegt"
    mkdir "$ort"
    if [ "$mit_mount" -eq 1 ]; then
        mount -t tmpfs -o size=64k tmpfs "$ort"
        montiert="$ort $montiert"
        mkdir "$ort/daten" "$ort/daten.schnell"
        auftraege > "$ort/schranken.config.txt"
        head -c "$((belegt * 1024))" /dev/zero > "$ort/belegt" 2> /dev/null || true
        nach_fehler "$ort" "$(arbeiten "$ort")" "No space left on device"
    else
        mkdir "$ort/daten" "$ort/daten.schnell"
        { auftraege; printf '#%*s\n' "$((belegt * 1024))" ''; } > "$ort/schranken.config.txt"
        nach_fehler "$ort" "$(arbeiten "$ort" 4)" "File too large"
    fi
done
if [ "$mit_mount" -eq 1 ]; then
    grep -qh '^Ergebnisdatei .*: No space left on device$' "$arbeit"/voll*.fehler ||
        fehler "kein Ergebnis traf die volle Platte"
fi

if [ "$(id -u)" -ne 0 ] || [ "$mit_mount" -eq 1 ]; then
    # --- A work directory that cannot be written: nothing is claimed.
    ort="$arbeit/nurlesen"
    mkdir "$ort" "$ort/daten" "$ort/daten.schnell"
    auftraege > "$ort/schranken.config.txt"
    schreibschutz "$ort"
    nach_fehler "$ort" "$(arbeiten "$ort")" '\(Read-only file system\|Permission denied\)'
    grep -Eqx 'Auftragsdatei schranken.config.txt kann nicht gesperrt werden: schranken.config.txt.lock: (Read-only file system|Permission denied)' "$ort.fehler" ||
        fehler "nurlesen: Meldung: $(cat "$ort.fehler")"
    vergleiche "$ort.vorher" "$ort/schranken.config.txt"

    # --- A daten/ that cannot be written: found before the first plain job
    # is claimed; the plain jobs stay open, and the job for daten.schnell/
    # runs all the same.
    ort="$arbeit/ohnedaten"
    mkdir "$ort" "$ort/daten" "$ort/daten.schnell"
    printf '%s\n' 'e 5' 'se 5' 've 7' > "$ort/schranken.config.txt"
    schreibschutz "$ort/daten"
    nach_fehler "$ort" "$(arbeiten "$ort")" '\(Read-only file system\|Permission denied\)'
    printf '%s\n' 'e 5' 'fertig 5 se' 've 7' > "$arbeit/erwartet.txt"
    vergleiche "$arbeit/erwartet.txt" "$ort/schranken.config.txt"
    grep -Eqx 'Ergebnisverzeichnis daten/ kann nicht beschrieben werden: (Read-only file system|Permission denied)' "$ort.fehler" ||
        fehler "ohnedaten: Meldung: $(cat "$ort.fehler")"
    grep -qx 'Auftrag e 5 bleibt offen, keine weiteren Auftraege fuer daten/' "$ort.fehler" ||
        fehler "ohnedaten: Meldung: $(cat "$ort.fehler")"
    grep -q 'Schranken fuer egalitaere Gewichte suchen' "$ort.ausgabe" && fehler "ohnedaten: e 5 gerechnet"
    [ "$(ls "$ort/daten.schnell" | tr '\n' ' ')" = "e.max.5.N.txt e.max.5.Z.txt e.max.5.txt e.min.5.N.txt e.min.5.Z.txt e.min.5.txt " ] ||
        fehler "ohnedaten: daten.schnell/: $(ls "$ort/daten.schnell")"
fi
echo "schranken_platzmangel: ok"

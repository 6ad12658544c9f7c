# Sourced by the report scripts. pruefe NAME STATUS ERWARTET-DATEI -- BEFEHL...
# runs the command and compares its whole standard output with the expected
# file and its exit status with STATUS; a difference is printed and sets
# fehler=1. The scripts provide $arbeit, a scratch directory.
pruefe() {
    local name="$1" status="$2" erwartet="$3"
    shift 4
    { "$@" > "$arbeit/aus" 2> "$arbeit/err"; } 2> /dev/null
    local rc=$?
    if [ "$rc" != "$status" ]; then
        echo "FEHLER $name: Status $rc statt $status"; head -5 "$arbeit/err"; fehler=1
    fi
    if ! cmp -s "$erwartet" "$arbeit/aus"; then
        echo "FEHLER $name: Ausgabe weicht ab"; diff "$erwartet" "$arbeit/aus" | head -20; fehler=1
    fi
}

#!/bin/bash
# Times the worker on one job per strategy for the given m (default 20):
#   bash bench/schranken_zeit.sh [build-dir] [m ...]
# Prints the wall-clock seconds of each job and the job line it left.
set -euo pipefail
quellen="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$quellen/build}"
shift || true
liste="${*:-20}"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
mkdir daten daten.schnell
for m in $liste; do
    for code in e ve ee eve se sve ge gve f-e f+e f-ve f+ve; do
        printf '%s %d\n' "$code" "$m" > schranken.config.txt
        rm -f daten/* daten.schnell/*
        beginn=$(date +%s.%N)
        "$build/bin/schranken" > /dev/null
        ende=$(date +%s.%N)
        printf '%-5s m = %-4d %8.3f s  %s\n' "$code" "$m" \
            "$(awk -v a="$beginn" -v b="$ende" 'BEGIN{print b-a}')" "$(cat schranken.config.txt)"
    done
done

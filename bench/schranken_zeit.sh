#!/bin/bash
# Runs jobs of the worker in a scratch directory and prints, per job, the
# processor seconds recorded in its summary files and the number of basis
# exchanges of all its simplex runs (from the progress output).
#   bash bench/schranken_zeit.sh [build-dir] [m ...]          (codes e and ve)
#   CODES="se sve" bash bench/schranken_zeit.sh build 31 37
set -euo pipefail
quellen="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$quellen/build}"
build="$(cd "$build" && pwd)"
shift || true
liste="${*:-10 20 29}"
codes="${CODES:-e ve}"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit"
mkdir daten daten.schnell
printf '%-5s %6s %12s %12s %10s  %s\n' code m "CPU min [s]" "CPU max [s]" Austausche Auftrag
for m in $liste; do
    for code in $codes; do
        printf '%s %d\n' "$code" "$m" > schranken.config.txt
        rm -f daten/* daten.schnell/*
        "$build/bin/schranken" > log
        case $code in
            e|ee|ve|eve) dir=daten ;;
            *) dir=daten.schnell ;;
        esac
        case $code in
            *ve) art=ve ;;
            *) art=e ;;
        esac
        zeit() { sed -n 's/^CPU-Zeit = //p' "$dir/$art.$1.$m.txt" 2>/dev/null || true; }
        austausche=$(awk '/Basisaustauschschritte wurden/ { s += $1 } END { print s + 0 }' log)
        printf '%-5s %6d %12s %12s %10d  %s\n' "$code" "$m" "$(zeit min)" "$(zeit max)" \
            "$austausche" "$(cat schranken.config.txt)"
    done
done

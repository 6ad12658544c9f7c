#!/bin/bash
# Quick start: installs what building and running needs when it is missing
# (Debian), builds the three programs without the tests, runs the worker on a
# small job file in a scratch directory and prints two reports over the result
# files it wrote. Optional argument: the build directory (default build/).
set -euo pipefail
quellen="$(cd "$(dirname "$0")" && pwd)"
bau="$(realpath -m "${1:-$quellen/build}")"
bash "$quellen/.ci/setup"
cmake -S "$quellen" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$bau" -j "${JOBS:-$(nproc)}" >/dev/null
bin="$bau/bin"
echo "== Programme gebaut: $bin/schranken, $bin/ausgabe, $bin/talvonn"

arbeit="$(mktemp -d)"
cd "$arbeit"
mkdir daten daten.schnell
for m in 5 7 8 9 10; do printf 'e %d\nve %d\n' $m $m; done > schranken.config.txt
"$bin/schranken" > schranken.log
echo "== Auftragsdatei nach dem Lauf ($arbeit/schranken.config.txt)"
cat schranken.config.txt
echo "== ausgabe -se 5 10 in daten/"
(cd daten && "$bin/ausgabe" -se 5 10)
echo "== ausgabe -sve 5 10 in daten/"
(cd daten && "$bin/ausgabe" -sve 5 10)
echo "== Fortschritt des Laufs: $arbeit/schranken.log"
if grep -qv '^fertig ' schranken.config.txt; then
    echo "FEHLER: nicht jeder Auftrag ist fertig"
    exit 1
fi

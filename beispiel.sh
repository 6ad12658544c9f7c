#!/bin/bash
# Quick start: installs what is missing (Debian), builds the three programs,
# runs the worker on a small job file in a scratch directory and prints two
# reports over the result files it wrote.
set -euo pipefail
quellen="$(cd "$(dirname "$0")" && pwd)"
bash "$quellen/.ci/setup"
cmake -S "$quellen" -B "$quellen/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$quellen/build" -j "$(nproc)" >/dev/null
bin="$quellen/build/bin"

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

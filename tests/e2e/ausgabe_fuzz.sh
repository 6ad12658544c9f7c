#!/bin/bash
# Seeded fuzz test of the reader of the result files (see ausgabe_fuzz.py):
# a few hundred mutants of worker-written files, each through one report.
set -u
exec python3 "$QUELLEN/tests/e2e/ausgabe_fuzz.py" "$BIN/ausgabe" "$QUELLEN/tests/daten/worker"

#!/bin/bash
# Builds the worker of an earlier commit (in a temporary git worktree) beside
# the worker of the current source tree and runs the same jobs with both, one
# after the other: per job the processor seconds (user + system) and peak
# memory of each build, the ratio of the times, the number of basis exchanges
# of all its simplex runs (from the progress output) and the exchanges of the
# runs stopped by a step limit that no count includes (the "N - Abbruch."
# lines, such as the 5000 exchanges thrown away by a restart). The result
# files of both builds are compared as well (CPU-Zeit masked).
#   bash bench/schranken_vergleich.sh COMMIT [m ...]
#   CODES="e ve f-e" bash bench/schranken_vergleich.sh 0b0849b 61
# Without m: e and ve at 61, 97 and 127, e 157, ve 149, se 203, se 208,
# sve 208 and ee 208; with m: each code of CODES (default e ve) at each m.
set -euo pipefail
quellen="$(cd "$(dirname "$0")/.." && pwd)"
commit="${1:?usage: schranken_vergleich.sh COMMIT [m ...]}"
shift
auftraege="e:61 ve:61 e:97 ve:97 e:127 ve:127 e:157 ve:149 se:203 se:208 sve:208 ee:208"
if [ $# -gt 0 ]; then
    auftraege=""
    for m in "$@"; do for code in ${CODES:-e ve}; do auftraege+=" $code:$m"; done; done
fi
arbeit="$(mktemp -d)"
aufraeumen() {
    git -C "$quellen" worktree remove --force "$arbeit/alt" 2>/dev/null || true
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

git -C "$quellen" worktree add --detach "$arbeit/alt" "$commit" > /dev/null
for seite in alt neu; do
    quelle="$arbeit/alt"
    [ "$seite" = neu ] && quelle="$quellen"
    cmake -S "$quelle" -B "$arbeit/build.$seite" -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$arbeit/build.$seite" --target schranken -j 4 > /dev/null
done

# One job with one build in a fresh directory; prints "seconds kilobytes
# exchanges uncounted".
lauf() { # seite code m
    local d="$arbeit/lauf.$1"
    rm -rf "$d"
    mkdir -p "$d/daten" "$d/daten.schnell"
    printf '%s %d\n' "$2" "$3" > "$d/schranken.config.txt"
    (cd "$d" && /usr/bin/time -f '%U %S %M' -o zeit "$arbeit/build.$1/bin/schranken" > log)
    for f in "$d"/daten*/*.txt; do
        [ -e "$f" ] && sed -i -E 's/^CPU-Zeit = .*/CPU-Zeit = X/' "$f"
    done
    awk '{ printf "%.2f %d ", $1 + $2, $3 }' "$d/zeit"
    # a stopped run's exchanges are counted when its count line follows
    awk '/Basisaustauschschritte wurden/ { s += $1; a = 0; next }
         { v += a; a = 0 }
         /^[0-9]+ - Abbruch\.$/ { a = $1 }
         END { print s + 0, v + a }' "$d/log"
}

printf '%-5s %4s  %9s %9s %7s  %9s %9s  %10s %10s  %9s %9s  %s\n' code m "alt [s]" "neu [s]" \
    Faktor "alt [KB]" "neu [KB]" "Austausch" "Austausch" "Abbruch" "Abbruch" Ergebnisse
for auftrag in $auftraege; do
    code="${auftrag%%:*}"
    m="${auftrag#*:}"
    read -r ta ka aa va <<< "$(lauf alt "$code" "$m")"
    read -r tn kn an vn <<< "$(lauf neu "$code" "$m")"
    if diff -r "$arbeit/lauf.alt/daten" "$arbeit/lauf.neu/daten" > /dev/null &&
       diff -r "$arbeit/lauf.alt/daten.schnell" "$arbeit/lauf.neu/daten.schnell" > /dev/null; then
        gleich=gleich
    else
        gleich=VERSCHIEDEN
    fi
    faktor=$(awk -v a="$ta" -v n="$tn" 'BEGIN { if (n > 0) printf "%.1f", a / n; else print "-" }')
    printf '%-5s %4d  %9s %9s %7s  %9s %9s  %10s %10s  %9s %9s  %s\n' "$code" "$m" "$ta" "$tn" \
        "$faktor" "$ka" "$kn" "$aa" "$an" "$va" "$vn" "$gleich"
done

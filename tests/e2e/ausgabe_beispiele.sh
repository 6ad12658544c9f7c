#!/bin/bash
# The example reports of ausgabe (-bemin .. -blvemax, -nnbemin .. -lnnbvemin,
# -gnnbemin, -gnnbvemin): whole outputs on hand-made result files against
# texts derived by hand, on worker files against an independent model, the
# stops on short files, LaTeX through pdflatex and FIG through fig2dev.
set -u
AUSGABE="$BIN/ausgabe"
DATEN="$QUELLEN/tests/daten/beispiele"
MODELL="$QUELLEN/tests/e2e/ausgabe_beispiele_modell.py"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fehler=0
falsch() { echo "FEHLER: $*"; fehler=1; }

# Runs ausgabe with the given words in the current directory and compares its
# standard output with the expected file; the exit status must be 0.
vergleiche() {
    local erwartet=$1
    shift
    "$AUSGABE" "$@" > "$TMP/aus" 2> "$TMP/err"
    local rc=$?
    [ $rc -eq 0 ] || falsch "ausgabe $* : Status $rc"
    [ -s "$TMP/err" ] && falsch "ausgabe $* : stderr: $(head -c 300 "$TMP/err")"
    cmp -s "$TMP/aus" "$erwartet" || { falsch "ausgabe $* weicht ab von $erwartet"; diff "$TMP/aus" "$erwartet" | head -20; }
}

# ---------------------------------------------------------------------------
# Hand-made cases: missing summary, missing tables, a multiple of 6 whose
# summary would stop the report if read, a direction list whose first entry
# is no representative, an m where no representative attains the bound, a
# minimum of 0, values above 2^31 and products above 2^32.
cp -r "$DATEN/faelle" "$TMP/faelle"
E="$DATEN/erwartet"
cd "$TMP/faelle" || exit 1
vergleiche "$E/bemin_5_14.txt" -bemin 5 14
vergleiche "$E/bvemin_10_10.txt" -bvemin 10 10
vergleiche "$E/bemax_8_8.txt" -bemax 8 8
vergleiche "$E/bvemax_7_8.txt" -bvemax 7 8
vergleiche "$E/blemin_7_11_0.txt" -blemin 7 11 0
vergleiche "$E/blemin_13_14_12.txt" -blemin 13 14 12
vergleiche "$E/blemin_13_14_12.txt" -blemin 13 14 12 weiteres-wort
vergleiche "$E/nnbemin_5_14.txt" -nnbemin 5 14
vergleiche "$E/nnbvemin_10_10.txt" -nnbvemin 10 10
vergleiche "$E/lnnbemin_7_14.txt" -lnnbemin 7 14
vergleiche "$E/gnnbemin_5_14.fig" -gnnbemin 5 14
# A range of multiples of 6 only: the headings alone.
printf '\n\n' > "$TMP/nur6"
vergleiche "$TMP/nur6" -blemin 12 12 0
printf '#FIG 3.2\nPortrait\nCenter\nMetric\nA4\n100.00\nSingle\n-2\n1200 2\n' > "$TMP/kopf"
"$AUSGABE" -gnnbemin 5 14 | head -217 | tail -208 > "$TMP/farben"
[ "$(sed -n '1p;16p;17p;208p' "$TMP/farben" | tr '\n' ' ')" = "0 32 #303030 0 47 #3F3F3F 0 48 #404040 0 239 #FFFFFF " ] ||
    falsch "Farbtabelle"

# The same cases through the model, so that model and hand agree.
for fall in "b-e.min 5 14:bemin_5_14.txt" "b-ve.min 10 10:bvemin_10_10.txt" \
    "b-e.min 7 11 0:blemin_7_11_0.txt" "b-e.min 13 14 12:blemin_13_14_12.txt" \
    "nnb-e.min 5 14:nnbemin_5_14.txt" "lnnb-e.min 7 14:lnnbemin_7_14.txt" \
    "fig-e.min 5 14:gnnbemin_5_14.fig"; do
    python3 "$MODELL" ${fall%%:*} | cmp -s - "$E/${fall##*:}" || falsch "Modell ${fall%%:*}"
done

# ---------------------------------------------------------------------------
# Files cut short are named with what is wrong and shown as missing: the
# output is that of the same directory without the file, status 0.
mkdir "$TMP/kurz" && cd "$TMP/kurz" || exit 1
# wie_fehlend DATEI MELDUNG ARGS...: the report over the files here against
# the report over a copy without DATEI.
wie_fehlend() {
    local datei="$1" meldung="$2"
    shift 2
    rm -rf "$TMP/ohne" && mkdir "$TMP/ohne" && cp ./*.txt "$TMP/ohne/" && rm "$TMP/ohne/$datei"
    "$AUSGABE" "$@" > aus 2> err || falsch "$*: Status $?"
    (cd "$TMP/ohne" && "$AUSGABE" "$@" > "$TMP/aus_ohne" 2> /dev/null)
    cmp -s aus "$TMP/aus_ohne" || falsch "$* ($datei): nicht wie ohne die Datei"
    printf 'ausgabe: %s: %s\n' "$datei" "$meldung" | cmp -s - err || falsch "$* ($datei): Meldung $(cat err)"
}
printf 'm = 5\nminimum = 1/2\nCPU-Zeit = 0.000\n' > e.min.5.txt
printf '1\t2\n3\n' > e.min.5.Z.txt
printf '2\t1\n1\t1\n' > e.min.5.N.txt
for o in -bemin -gnnbemin -nnbemin; do
    wie_fehlend e.min.5.Z.txt 'Zeile 2, Spalte 2: Datei endet vor 2 x 2 Werten' $o 5 5
done
grep -q 'minimum = 1/2' aus || falsch "-nnbemin: die Zusammenfassung fehlt"
printf '1\t2\n3\t4\n' > e.min.5.Z.txt
printf '2\t1\n1\n' > e.min.5.N.txt
wie_fehlend e.min.5.N.txt 'Zeile 2, Spalte 2: Datei endet vor 2 x 2 Werten' -blemin 5 5 0
printf 'm = 5\n' > e.min.5.txt
wie_fehlend e.min.5.txt 'Zeile 2, Spalte 1: Datei endet in "minimum = <Zaehler>/<Nenner>"' -bemin 5 5

# A cell without value (0/0) inside the example stays 0/0 when the example is
# divided, and is drawn in the darkest grey.
mkdir "$TMP/null" && cd "$TMP/null" || exit 1
printf 'm = 5\nminimum = 1/2\nCPU-Zeit = 0.000\n' > e.min.5.txt
printf '1\t0\n1\t1\n' > e.min.5.Z.txt
printf '2\t0\n1\t1\n' > e.min.5.N.txt
"$AUSGABE" -nnbemin 5 5 | tail -5 | head -3 > aus
printf 'Minimum auf 1 Richtungen erreichbar.\nRichtungen: 1\nMinimum in Richtung 1: (1, 0/0)\n' | cmp -s - aus ||
    falsch "0/0 im Beispiel: $(cat aus)"
"$AUSGABE" -gnnbemin 5 5 | grep -c '^2 3 0 1 239 239 50 0 20 \|^2 3 0 1 32 32 50 0 20 ' | grep -qx 2 ||
    falsch "0/0 im Bild"

# Colours: an integral entry by integer division, a fraction in double
# precision. 26/23 with grenze 3 is 109.999... in doubles, so grey 109; the
# entries 1 and 3 give 32 + 69 and white.
mkdir "$TMP/farbe" && cd "$TMP/farbe" || exit 1
printf 'm = 7\nminimum = 1/1\nCPU-Zeit = 0.000\n' > e.min.7.txt
printf '1\t26\t3\n2\t2\t2\n2\t2\t2\n' > e.min.7.Z.txt
printf '1\t23\t1\n1\t1\t1\n1\t1\t1\n' > e.min.7.N.txt
[ "$("$AUSGABE" -gnnbemin 7 7 | grep '^2 3 0 1 .* 20 ' | cut -d' ' -f5 | tr '\n' ' ')" = "101 109 239 " ] ||
    falsch "Farben der Kaestchen"

# ---------------------------------------------------------------------------
# n above 60 (m = 151, n = 75): the scaled LaTeX form breaks the vector after
# 60 coordinates and is 0.9 cm high.
mkdir "$TMP/gross" && cd "$TMP/gross" || exit 1
python3 - <<'EOF'
n = 75
Z = [[(3 * i + 7 * j) % 11 + 1 for j in range(n)] for i in range(n)]
N = [[(i + j) % 4 + 1 for j in range(n)] for i in range(n)]
for i in range(n):
    Z[i][i], N[i][i] = 2, 1
for i in (0, 4, 74):          # directions 1, 5 and 75 attain 1/3
    Z[i][i], N[i][i] = 1, 3
open("e.min.151.txt", "w").write("m = 151\nminimum = 1/3\nCPU-Zeit = 1.250\n")
open("e.min.151.Z.txt", "w").write("".join("\t".join(map(str, r)) + "\n" for r in Z))
open("e.min.151.N.txt", "w").write("".join("\t".join(map(str, r)) + "\n" for r in N))
EOF
for breite in 0 12 -4; do
    "$AUSGABE" -blemin 151 151 $breite > "zeile$breite.tex"
    python3 "$MODELL" b-e.min 151 151 $breite | cmp -s - "zeile$breite.tex" || falsch "m=151 breite $breite"
done
grep -qF '\resizebox{12cm}{0.9cm}{ $\begin{array}{c}\mbox{1, 5, 75} \\ \left( \begin{array}{*{60}{c}}' zeile12.tex ||
    falsch "m=151: Kopf der skalierten Zeile"
# exactly one row break inside the vector, right before coordinate 61
[ "$(sed 's/.*\*{60}{c}}//' zeile12.tex | grep -o ' \\\\ ' | wc -l)" -eq 3 ] || falsch "m=151: Zeilenumbrueche"
grep -qF '\resizebox{-4cm}{0.9cm}' zeile-4.tex || falsch "m=151: negative Breite"
grep -qF '\begin{array}{*{75}{c}}' zeile0.tex || falsch "m=151: ungeteilte Zeile"

# The height grows by 0.3 cm for every full 60 coordinates: 0.6 cm up to
# n = 59 (m = 119), 0.9 cm from n = 60 (m = 121; 120 is a multiple of 6).
mkdir "$TMP/hoehe" && cd "$TMP/hoehe" || exit 1
"$AUSGABE" -blemin 119 121 5 > zeilen
[ "$(sed -n '2,3p' zeilen | cut -c1-34 | tr '\n\t' '|_')" = '119_&_&\resizebox{5cm}{0.6cm}{ $\b|121_&_&\resizebox{5cm}{0.9cm}{ $\b|' ] ||
    falsch "Hoehe bei n = 59 und n = 60: $(cut -c1-40 zeilen)"
grep -qF '\begin{array}{*{60}{c}}\frac{0}{0}&' zeilen || falsch "n = 60: eine Zeile von 60 Spalten"

# An m without files costs nothing of its size: the arrays of the example
# are taken only once its tables opened. For n = 10^9 the picture and the
# divided example have no entry to print; the plain report prints n times
# 0/0, and does so in a few megabytes (where the arrays of n = 2 * 10^6 alone
# would take 70). The address sanitizer needs more address space than any
# such limit.
mkdir "$TMP/riesig" && cd "$TMP/riesig" || exit 1
"$AUSGABE" -gnnbemin 2000000001 2000000001 | cmp -s - <(cat "$TMP/kopf" "$TMP/farben") ||
    falsch "-gnnbemin fuer n = 10^9 ohne Dateien"
printf 'm = 2000000001\nMinimum auf 0 Richtungen erreichbar.\nRichtungen: 0\nMinimum in Richtung 0: ()\n\n\n' > erwartet
"$AUSGABE" -nnbvemin 2000000001 2000000001 | tail -n +5 | cmp -s - erwartet || falsch "-nnbvemin fuer n = 10^9 ohne Dateien"
if ! ldd "$AUSGABE" | grep -q libasan; then
    (ulimit -v 30000; "$AUSGABE" -bemin 4000001 4000001) > aus 2> err || falsch "-bemin 4000001 ohne Dateien: $(cat err)"
    [ "$(tr -cd '/' < aus | wc -c)" = 2000000 ] || falsch "-bemin 4000001: nicht n mal 0/0"
fi

# ---------------------------------------------------------------------------
# Worker files: the committed ones, or else a short worker run.
WORKER="$QUELLEN/tests/daten/worker"
if [ -d "$WORKER/daten" ] && [ -d "$WORKER/daten.schnell" ]; then
    cp -r "$WORKER" "$TMP/worker"
    bis=30
else
    mkdir -p "$TMP/worker/daten" "$TMP/worker/daten.schnell" && cd "$TMP/worker" || exit 1
    bis=20
    for m in $(seq 5 $bis); do
        [ $((m % 6)) -ne 0 ] && printf 'e %d\nve %d\nse %d\nsve %d\n' $m $m $m $m
    done > schranken.config.txt
    "$BIN/schranken" > worker.log 2>&1 || falsch "schranken: Status $?"
fi
for d in daten daten.schnell; do
    cd "$TMP/worker/$d" || exit 1
    for paar in emin:e.min emax:e.max vemin:ve.min vemax:ve.max; do
        o=${paar%%:*} art=${paar##*:}
        python3 "$MODELL" b-$art 5 $bis > erwartet || falsch "Modell b-$art in $d"
        vergleiche erwartet -b$o 5 $bis
        for breite in 0 12 -3; do
            python3 "$MODELL" b-$art 5 $bis $breite > erwartet
            vergleiche erwartet -bl$o 5 $bis $breite
        done
    done
    for paar in emin:e.min vemin:ve.min; do
        o=${paar%%:*} art=${paar##*:}
        python3 "$MODELL" nnb-$art 5 $bis > erwartet || falsch "Modell nnb-$art in $d"
        vergleiche erwartet -nnb$o 5 $bis
        python3 "$MODELL" lnnb-$art 5 $bis > erwartet
        vergleiche erwartet -lnnb$o 5 $bis
        python3 "$MODELL" fig-$art 5 $bis > erwartet
        vergleiche erwartet -gnnb$o 5 $bis
    done
done
# An odd upper end with data present: for 5 .. 11 a box is 7800 / (11 / 2) =
# 1560 wide (the half of bis without its remainder) and a row 12600 / 7 =
# 1800 high; the row of 5 spans y 450 .. 2249, its two boxes x 1200 .. 2759
# and 2760 .. 4319, its frame 1200 .. 4319, its label stands at 1100, 1349.
cd "$TMP/worker/daten" || exit 1
python3 "$MODELL" fig-e.min 5 11 > erwartet
vergleiche erwartet -gnnbemin 5 11
printf '\t1200 450 2759 450 2759 2249 1200 2249 1200 450\n\t2760 450 4319 450 4319 2249 2760 2249 2760 450\n\t1200 450 4319 450 4319 2249 1200 2249 1200 450\n' \
    > "$TMP/zeile5"
"$AUSGABE" -gnnbemin 5 11 | sed -n '219p;221p;223p' | cmp -s - "$TMP/zeile5" || falsch "-gnnbemin 5 11: Kaestchen der Zeile 5"
"$AUSGABE" -gnnbemin 5 11 | sed -n '224p' | grep -qxF '4 2 0 50 0 0 4 0.0000 4 1800 100 1100 1349 5\001' ||
    falsch "-gnnbemin 5 11: Beschriftung der Zeile 5"
# Every m of the worker range has an example of the minimum.
cd "$TMP/worker/daten" || exit 1
[ "$("$AUSGABE" -nnbemin 5 $bis | grep -c 'Richtung 0:')" -eq 0 ] || falsch "Worker-Dateien ohne Beispiel"

# ---------------------------------------------------------------------------
# LaTeX rows in a minimal document.
latex_pruefen() {   # name spalten zeilendatei...
    local name=$1 spalten=$2
    shift 2
    {
        printf '\\documentclass{article}\n\\usepackage{graphicx}\n\\begin{document}\n'
        printf '\\begin{tabular}{%s}\\hline\n' "$spalten"
        cat "$@"
        printf '\\end{tabular}\n\\end{document}\n'
    } > "$TMP/tex/$name.tex"
    (cd "$TMP/tex" && pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" > "$name.ausgabe" 2>&1) ||
        { falsch "pdflatex $name"; grep -A3 '^!' "$TMP/tex/$name.log" | head; }
}
mkdir "$TMP/tex"
cd "$TMP/faelle" && "$AUSGABE" -blemin 5 14 0 > "$TMP/tex/f0" && "$AUSGABE" -blemin 5 14 12 > "$TMP/tex/f12" &&
    "$AUSGABE" -blemin 5 14 -5 > "$TMP/tex/fm5" && "$AUSGABE" -lnnbemin 5 14 > "$TMP/tex/fl"
cd "$TMP/worker/daten" && "$AUSGABE" -blvemax 5 $bis 12 > "$TMP/tex/w12" &&
    "$AUSGABE" -lnnbvemin 5 $bis > "$TMP/tex/wl"
latex_pruefen breite0 '|c|c|c|' "$TMP/tex/f0" "$TMP/gross/zeile0.tex"
latex_pruefen breite12 '|c|c|c|' "$TMP/tex/f12" "$TMP/gross/zeile12.tex" "$TMP/tex/w12"
latex_pruefen negativ '|c|c|c|' "$TMP/tex/fm5" "$TMP/gross/zeile-4.tex"
latex_pruefen normiert '|c|c|c|c|' "$TMP/tex/fl" "$TMP/tex/wl"

# ---------------------------------------------------------------------------
# FIG pictures through fig2dev: the hand-made cases, the worker range, and a
# range without any result file (header, colours and one axis label).
mkdir "$TMP/leer"
cd "$TMP/faelle" && "$AUSGABE" -gnnbemin 5 14 > "$TMP/faelle.fig"
cd "$TMP/worker/daten" && "$AUSGABE" -gnnbvemin 5 $bis > "$TMP/worker.fig"
cd "$TMP/leer" && "$AUSGABE" -gnnbemin 5 11 > "$TMP/leer.fig"
{ cat "$TMP/kopf" "$TMP/farben"; printf '4 0 0 50 0 0 10 0.0000 4 135 450 450 3149 m=6\\001\n'; } |
    cmp -s - "$TMP/leer.fig" || falsch "Bild ohne Beispiele"
# Without a multiple of 6 in the range the picture holds no object at all.
(cd "$TMP/leer" && "$AUSGABE" -gnnbemin 7 11) | cmp -s - <(cat "$TMP/kopf" "$TMP/farben") ||
    falsch "Bild ohne Beispiele und ohne Achsenbeschriftung"
for bild in faelle worker leer; do
    for sprache in eps pdf; do
        fig2dev -L $sprache "$TMP/$bild.fig" > "$TMP/$bild.$sprache" 2> "$TMP/fig.err" || falsch "fig2dev -L $sprache $bild"
        [ -s "$TMP/fig.err" ] && falsch "fig2dev -L $sprache $bild: $(cat "$TMP/fig.err")"
        [ -s "$TMP/$bild.$sprache" ] || falsch "fig2dev -L $sprache $bild: leer"
    done
done

[ $fehler -eq 0 ] && echo "ausgabe_beispiele: alles richtig"
exit $fehler

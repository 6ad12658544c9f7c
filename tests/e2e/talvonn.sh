#!/bin/bash
# talvonn: whole listings for small m, the refusals and the size lines of a
# multiple of 6, compared byte for byte with texts built here from the systems
# worked out by hand (rows of g2/g3 and of both equation families, ranks of G,
# symmetry lists, sizes), plus the exit status; the shape of the listing of
# one large m; and the end of a listing whose output cannot be written.
set -u
BIN=${BIN:?BIN must name the directory of the built programs}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fehler=0

# one row of numbers separated by tabs
zeile() {
    local IFS=$'\t'
    printf '%s\n' "$*"
}
# one equation: coefficients, then after a bar the right side (last argument)
gleichung() {
    local a=("$@")
    local b=${a[-1]}
    unset 'a[-1]'
    local IFS=$'\t'
    printf '%s\t|\t%s\n' "${a[*]}" "$b"
}
liste() {
    printf 'symmetrie = '
    printf '%s\t' "$@"
    printf '\n'
}
kopf() {
    printf '+%s\n' "$(printf -- '-%.0s' $(seq 59))"
    printf '| Talvonn fuer egalitaere Gewichte: m = %d\n' "$1"
    printf '+%s\n' "$(printf -- '-%.0s' $(seq 69))"
}
# m n u f r2 r3 g_e g_ve
zusammenfassung() {
    printf '\n\t\t\tDimension Unterreaum\tDimension Unterreaum\n'
    printf 'm\tDimension\tegalitaer\t\tvollstaendig egalitaer\n'
    printf '%d\t%d\t\t%d\t\t\t%d\n' "$1" "$2" "$3" "$4"
    printf '\n\t\t\tDimension\t\tDimension\n'
    printf 'm\tDimension\tPolytop egalitaer\tPolytop vollstaendig egalitaer\n'
    printf '%d\t%d\t\t%d\t\t\t%d\n' "$1" "$2" $(($2 - $3)) $(($2 - $4))
    printf '\ng2\tg3\te2\tve2\n'
    printf '%d\t%d\t%d\t%d\n\n' "$5" "$6" "$7" "$8"
}

# name, expected status, file with the expected standard output, arguments;
# standard error must stay empty
pruefe() {
    local name=$1 status=$2 erwartet=$3
    shift 3
    "$BIN/talvonn" "$@" >"$arbeit/aus" 2>"$arbeit/err"
    local s=$?
    if [ $s -ne "$status" ]; then
        echo "FEHLER $name: exit status $s, expected $status"
        fehler=1
    fi
    if ! cmp -s "$arbeit/aus" "$erwartet"; then
        echo "FEHLER $name: output differs"
        diff "$erwartet" "$arbeit/aus" | cat -A | head -20
        fehler=1
    fi
    if [ -s "$arbeit/err" ]; then
        echo "FEHLER $name: unexpected standard error:"
        head -5 "$arbeit/err"
        fehler=1
    fi
}

# --- m = 8 ---------------------------------------------------------------
{
    kopf 8
    echo "9 Ungleichungen aufgestellt. G3 liefert dabei 2 Stueck."
    echo "U = "
    zeile -2 1 0 0; zeile -1 -1 1 0; zeile -1 0 -1 1; zeile -1 0 1 -1
    zeile 0 -2 0 1; zeile 0 1 -2 0; zeile 1 0 -1 -1
    zeile -1 1 -1 0; zeile 1 -1 -1 0
    echo "3 Gleichungen aufgestellt fuer vollstaendig egalitaer"
    echo "G hat 3 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 0 0 0 1 2; gleichung 1 0 1 0 2; gleichung 0 2 0 0 2
    echo; liste 0 1 0 3; echo
    echo "3 Gleichungen aufgestellt fuer egalitaer"
    echo "G hat 3 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 0 0 0 1 2; gleichung 0 2 0 1 4; gleichung 2 2 2 1 8
    echo; liste 0 1 0 3
    zusammenfassung 8 4 3 3 7 2 3 3
} >"$arbeit/m8"
pruefe "m = 8" 0 "$arbeit/m8" 8

# --- m = 10: the coset row of 5 depends on the others ----------------------
{
    kopf 10
    echo "16 Ungleichungen aufgestellt. G3 liefert dabei 4 Stueck."
    echo "U = "
    zeile -2 1 0 0 0; zeile -1 -1 1 0 0; zeile -1 0 -1 1 0; zeile -1 0 0 -1 1
    zeile -1 0 0 1 -1; zeile 0 -2 0 1 0; zeile 0 -1 -1 0 1; zeile 0 -1 1 0 -1
    zeile 0 0 -2 1 0; zeile 0 1 -1 0 -1; zeile 0 1 0 -2 0; zeile 1 0 0 -1 -1
    zeile -1 1 -1 0 0; zeile -1 0 1 -1 0; zeile 1 -1 -1 0 0; zeile 1 0 -1 -1 0
    echo "5 Gleichungen aufgestellt fuer vollstaendig egalitaer"
    echo "G hat 4 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 0 0 0 0 1 2; gleichung 1 0 0 1 0 2; gleichung 0 1 1 0 0 2
    gleichung 0 2 0 2 0 5; gleichung 2 0 2 0 1 5
    echo; liste 0 1 2 3 4; echo
    echo "3 Gleichungen aufgestellt fuer egalitaer"
    echo "G hat 3 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 0 0 0 0 1 2; gleichung 0 2 0 2 0 5; gleichung 2 2 2 2 1 10
    echo; liste 0 1 0 1 4
    zusammenfassung 10 5 3 4 12 4 3 5
} >"$arbeit/m10"
pruefe "m = 10" 0 "$arbeit/m10" 10

# --- m = 4: both polytopes are points ---------------------------------------
{
    kopf 4
    echo "1 Ungleichungen aufgestellt. G3 liefert dabei 0 Stueck."
    echo "U = "
    zeile -2 1
    echo "2 Gleichungen aufgestellt fuer vollstaendig egalitaer"
    echo "G hat 2 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 0 1 2; gleichung 2 0 2
    echo; liste 0 1; echo
    echo "2 Gleichungen aufgestellt fuer egalitaer"
    echo "G hat 2 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 0 1 2; gleichung 2 1 4
    echo; liste 0 1
    zusammenfassung 4 2 2 2 1 0 2 2
} >"$arbeit/m4"
pruefe "m = 4" 0 "$arbeit/m4" 4

# --- m = 5, a prime: one equation per family, one class ---------------------
{
    kopf 5
    echo "2 Ungleichungen aufgestellt. G3 liefert dabei 0 Stueck."
    echo "U = "
    zeile -2 1; zeile 1 -2
    echo "1 Gleichungen aufgestellt fuer vollstaendig egalitaer"
    echo "G hat 1 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 2 2 5
    echo; liste 0 0; echo
    echo "1 Gleichungen aufgestellt fuer egalitaer"
    echo "G hat 1 linear unabhaengige Spalten."
    echo "G | b = "
    gleichung 2 2 5
    echo; liste 0 0
    zusammenfassung 5 2 1 1 2 0 1 1
} >"$arbeit/m5"
pruefe "m = 5" 0 "$arbeit/m5" 5
# the argument is read like atoi: leading blanks and a sign, text after the number
pruefe "m = ' +5x'" 0 "$arbeit/m5" ' +5x'

# --- refusals -------------------------------------------------------------
printf 'nur einen und genau einen Parameter\n' >"$arbeit/anzahl"
pruefe "no argument" 1 "$arbeit/anzahl"
pruefe "two arguments" 1 "$arbeit/anzahl" 8 10
printf 'm >+ 4 muss uebergeben werden\n' >"$arbeit/klein"
for m in 3 wort -7 0 4294967300 -4294967292 99999999999999999999; do
    pruefe "m = $m" 1 "$arbeit/klein" "$m"
done

# multiples of 6: the sizes of the two inequality blocks, counted here from
# the pairs (i, j) of the generators, for m = 6k, n = m/2, K = n - 1:
# sum pairs 1 <= i <= K, i <= j <= n, less those with j = m - 2i (i from
# ceil(3k/2) to 2k) and those with 2j = m - i (i = 2, 4, .., 2k; i = 2k is
# both); difference pairs 1 <= i < j <= K, less those with j = 2i. 46344 is
# the first multiple of 6 whose m^2 passes 32 bits; the counts of 2147483646,
# the largest multiple of 6 an int holds, pass 32 bits themselves.
sechs() {
    local m=$1 k=$(($1 / 6)) n=$(($1 / 2)) K=$(($1 / 2 - 1))
    local g2=$(( K * (n + 1) - K * (K + 1) / 2 - (2 * k - (3 * k + 1) / 2 + 1) - (k - 1) ))
    local g3=$(( K * (K - 1) / 2 - K / 2 ))
    printf 'm darf nicht durch 6 teilbar sein\n\ng2\tg3\n%s\t%s\n\n' "$g2" "$g3"
}
for m in 12 46344 2147483646; do
    sechs $m >"$arbeit/sechs"
    pruefe "m = $m" 1 "$arbeit/sechs" $m
done
# the worked example
printf 'm darf nicht durch 6 teilbar sein\n\ng2\tg3\n17\t8\n\n' | cmp -s - <(sechs 12) ||
    { echo "FEHLER: the pair counts of the test disagree with m = 12"; fehler=1; }

# above the largest m whose systems fit the 16-bit coefficients: refused as
# the worker refuses it (the multiples of 6 among them are refused above)
printf 'm darf nicht groesser als 32767 sein\n' >"$arbeit/gross"
for m in 32768 32771 92685 2147483647; do
    pruefe "m = $m" 1 "$arbeit/gross" $m
done

# an admissible m whose system no machine here can hold is refused before the
# banner, with the worker's message; the bytes are n(n-1) rows (odd m) of n
# 16-bit coefficients and one row pointer each
m=32767 n=16383
printf 'Zu wenig Speicher fuer m = %d: das System braucht %d Bytes. Programm abgebrochen\n' \
    $m $(( n * (n - 1) * (2 * n + 8) )) >"$arbeit/speicher"
pruefe "m = $m" 1 "$arbeit/speicher" $m

# --- a large accepted m: the prime 601 lists in about a second -------------
# The equation systems of a prime are one row of 2s with right side m in each
# family, rank 1, one symmetry class; U has n(n-1) rows, each a sum or
# difference relation: coefficients -1, -1, 1 or -2, 1, the rest 0.
m=601 n=300
"$BIN/talvonn" $m >"$arbeit/aus" 2>"$arbeit/err"
s=$?
[ $s -eq 0 ] || { echo "FEHLER m = $m: exit status $s"; fehler=1; }
if [ -s "$arbeit/err" ]; then
    echo "FEHLER m = $m: standard error:"; head -5 "$arbeit/err"; fehler=1
fi
kopf $m | cmp -s - <(head -3 "$arbeit/aus") || { echo "FEHLER m = $m: banner"; fehler=1; }
zeilen=$(awk -v n=$n '
    /^U = $/ { drin = 1; next }
    drin && /Gleichungen/ { exit }
    drin {
        if (NF != n) { print "fields " NR; exit 1 }
        summe = 0; nicht0 = 0
        for (k = 1; k <= NF; k++) {
            summe += $k; if ($k != 0) nicht0++
            if ($k < -2 || $k > 1) { print "entry " NR; exit 1 }
        }
        if (summe != -1 || (nicht0 != 3 && nicht0 != 2)) { print "row " NR; exit 1 }
        if (gesehen[$0]++) { print "twice " NR; exit 1 }
        z++
    }
    END { print z + 0 }' "$arbeit/aus")
[ "$zeilen" = $((n * (n - 1))) ] || { echo "FEHLER m = $m: U rows: $zeilen"; fehler=1; }
{
    for familie in "vollstaendig egalitaer" "egalitaer"; do
        echo "1 Gleichungen aufgestellt fuer $familie"
        echo "G hat 1 linear unabhaengige Spalten."
        echo "G | b = "
        gleichung $(printf '2 %.0s' $(seq $n)) $m
        echo; liste $(printf '0 %.0s' $(seq $n))
        [ "$familie" = egalitaer ] || echo
    done
    # odd m: K = n; difference pairs K(K-1)/2 less floor(K/2), the rest sums
    g3=$(( n * (n - 1) / 2 - n / 2 ))
    zusammenfassung $m $n 1 1 $((n * (n - 1) - g3)) $g3 1 1
} >"$arbeit/rest"
sed -n '/Gleichungen aufgestellt fuer vollstaendig/,$p' "$arbeit/aus" >"$arbeit/ende"
if ! cmp -s "$arbeit/ende" "$arbeit/rest"; then
    echo "FEHLER m = $m: equations, symmetry lists or summary differ"
    diff "$arbeit/rest" "$arbeit/ende" | cut -c1-80 | head
    fehler=1
fi

# --- standard output that cannot be written ------------------------------
# A full device (the listing of 501 passes the buffer many times over, that of
# 5 reaches it only at the final flush, a refusal prints one line) and a
# closed standard output: status 1 and the message on standard error.
for m in 501 5 3 12; do
    for ziel in voll zu; do
        if [ $ziel = voll ]; then
            "$BIN/talvonn" $m >/dev/full 2>"$arbeit/err"
        else
            "$BIN/talvonn" $m >&- 2>"$arbeit/err"
        fi
        s=$?
        [ $s -eq 1 ] || { echo "FEHLER m = $m, Ausgabe $ziel: exit status $s"; fehler=1; }
        if [ "$(wc -l <"$arbeit/err")" != 1 ] ||
            ! grep -q '^talvonn: Standardausgabe nicht geschrieben: ' "$arbeit/err"; then
            echo "FEHLER m = $m, Ausgabe $ziel: standard error:"; head -3 "$arbeit/err"; fehler=1
        fi
    done
done

exit $fehler

#!/bin/bash
# talvonn: whole listings for small m, the refusals and the size lines of a
# multiple of 6, compared byte for byte with texts built here from the systems
# worked out by hand (rows of g2/g3 and of both equation families, ranks of G,
# symmetry lists, sizes), plus the exit status.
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

# multiples of 6: the sizes of the two inequality blocks. For 12 from the
# worked example; for 46344 (m^2 beyond 32 bits) from the closed forms
# (m-4)^2/8 difference rows and (n-1)^2 - that sum rows, n = m/2.
sechs() {
    printf 'm darf nicht durch 6 teilbar sein\n\ng2\tg3\n%d\t%d\n\n' "$1" "$2"
}
sechs 17 8 >"$arbeit/m12"
pruefe "m = 12" 1 "$arbeit/m12" 12
g3=$(( (46344 - 4) * (46344 - 4) / 8 ))
g2=$(( (23172 - 1) * (23172 - 1) - g3 ))
sechs "$g2" "$g3" >"$arbeit/m46344"
pruefe "m = 46344" 1 "$arbeit/m46344" 46344

# --- a system too large to be held: the allocation assertion after the banner
# (n(n-1) inequality rows exceed the row count of a matrix) -----------------
kopf 92685 >"$arbeit/gross"
"$BIN/talvonn" 92685 >"$arbeit/aus" 2>"$arbeit/err"
s=$?
if [ $s -ne 134 ]; then
    echo "FEHLER m = 92685: exit status $s, expected 134 (abort)"
    fehler=1
fi
if ! cmp -s "$arbeit/aus" "$arbeit/gross"; then
    echo "FEHLER m = 92685: output differs"
    fehler=1
fi
if ! grep -qx "ungleichungsmatrix.cc:[0-9]*: failed assertion \`U != NULL'" "$arbeit/err"; then
    echo "FEHLER m = 92685: no allocation assertion; standard error:"
    head -5 "$arbeit/err"
    fehler=1
fi

exit $fehler

#!/usr/bin/env python3
"""Expected output of the example reports of ausgabe, computed independently
from the result files of the current directory with Python's own exact
fractions, greatest common divisors and a direct construction of the fully
egalitarian equations.

    ausgabe_beispiele_modell.py bericht von bis [breite]

bericht: b-e.min, b-e.max, b-ve.min, b-ve.max (example vertex, plain), with
breite also the LaTeX rows (breite 0 unscaled); nnb-e.min, nnb-ve.min (the
example divided by the minimum, plain), lnnb-e.min, lnnb-ve.min (LaTeX);
fig-e.min, fig-ve.min (FIG picture).

Besides printing, it asserts what the reports must satisfy: the example's
coordinate in its own direction equals the bound, and after the division by
the minimum it is 1.
"""
import math
import os
import re
import sys
from fractions import Fraction

out = sys.stdout.buffer


def schreibe(text):
    out.write(text.encode("latin-1"))


def zusammenfassung(art, m):
    name = "%s.%d.txt" % (art, m)
    if not os.path.exists(name):
        return None
    text = open(name, encoding="latin-1").read()
    wort = "minimum" if ".min" in art else "maximum"
    t = re.match(r"m = (-?\d+)\s+%s = (\d+)/(\d+)\s" % wort, text)
    if t is None:
        return None
    return int(t.group(2)), int(t.group(3))


def tabellen(art, m, n):
    nameZ, nameN = "%s.%d.Z.txt" % (art, m), "%s.%d.N.txt" % (art, m)
    if not (os.path.exists(nameZ) and os.path.exists(nameN)):
        return None
    Z = [int(w) for w in open(nameZ).read().split()]
    N = [int(w) for w in open(nameN).read().split()]
    assert len(Z) >= n * n and len(N) >= n * n, "short table for m=%d" % m
    return ([Z[i * n:(i + 1) * n] for i in range(n)], [N[i * n:(i + 1) * n] for i in range(n)])


def rest(x, m):
    x %= m
    return min(x, m - x)


def vollstaendige_spalten(m, n):
    """Columns of the fully egalitarian equations: for each prime p of m the
    non-zero elements of the subgroup of order p and each coset of it; entry
    c counts the elements whose residue is c + 1."""
    zeilen = []
    primzahlen = [p for p in range(2, m + 1) if m % p == 0 and all(p % d for d in range(2, p))]
    for p in primzahlen:
        q = m // p
        mengen = [[k * q for k in range(1, p)]] + [[l + k * q for k in range(p)] for l in range(1, q // 2 + 1)]
        for menge in mengen:
            zeile = [0] * n
            for x in menge:
                zeile[rest(x, m) - 1] += 1
            zeilen.append(zeile)
    return [tuple(z[c] for z in zeilen) for c in range(n)]


def repraesentant(m, n, verfeinert):
    """rep[i] is True when direction i is its own representative."""
    if not verfeinert:
        return [math.gcd(i + 1, m) == i + 1 for i in range(n)]
    spalten = vollstaendige_spalten(m, n)
    return [not any(math.gcd(j + 1, m) == math.gcd(i + 1, m) and spalten[j] == spalten[i] for j in range(i))
            for i in range(n)]


def beispiel(art, m, verfeinert):
    """(bound or None, directions, example row as (Z, N) pairs or None)."""
    n = m // 2
    s = zusammenfassung(art, m)
    if s is None:
        return None, [], None
    t = tabellen(art, m, n)
    if t is None:
        return s, [], None
    Z, N = t
    rep = repraesentant(m, n, verfeinert)
    richtungen = [i + 1 for i in range(n) if (Z[i][i], N[i][i]) == s]
    zeile = None
    for r in richtungen:
        if rep[r - 1]:
            zeile = list(zip(Z[r - 1], N[r - 1]))
            assert zeile[r - 1] == s, "the example's own coordinate is the bound"
            break
    return s, richtungen, zeile


def zahl(Z, N, latex):
    if N == 1:
        return "%d" % Z
    return ("\\frac{%d}{%d}" if latex else "%d/%d") % (Z, N)


def bereich(von, bis):
    return [m for m in range(von, bis + 1) if m % 6 != 0]


def bericht_b(art, von, bis, breite):
    verfeinert = art.startswith("ve")
    wort = "Minimum" if ".min" in art else "Maximum"
    if breite is None:
        familie = "vollstaendig egalitaere" if verfeinert else "egalitaere"
        schreibe("erreichbare Richtungen und Beispiel fuer %s Gewichte, %s\n" % (familie, wort))
        schreibe("(Das Beispiel ist in die 'kleinste' erreichbare Richtung gefunden worden.)\n")
    schreibe("\n")
    for m in bereich(von, bis):
        n = m // 2
        s, richtungen, zeile = beispiel(art, m, verfeinert)
        if zeile is None:
            zeile = [(0, 0)] * n
        erste = richtungen[0] if richtungen else 0
        if breite is None:
            schreibe("m = %d\n" % m)
            if s is not None:
                schreibe("%s = %s\n" % (wort.lower(), zahl(s[0], s[1], False)))
            schreibe("%s auf %d Richtungen erreichbar.\n" % (wort, len(richtungen)))
            schreibe("Richtungen: %d%s\n" % (erste, "".join("\t%d" % r for r in richtungen[1:])))
            schreibe("%s in Richtung %d: (%s)\n\n" % (wort, erste, ", ".join(zahl(z, nn, False) for z, nn in zeile)))
            continue
        schreibe("%d" % m)
        schreibe("\t&" if s is None else ("\t&$%s$" % zahl(s[0], s[1], True)))
        liste = ", ".join("%d" % r for r in richtungen)
        if breite == 0:
            schreibe("\t&$\\begin{array}{c}\\mbox{%s} \\\\ \\left( \\begin{array}{*{%d}{c}}" % (liste, n))
            schreibe("&".join(zahl(z, nn, True) for z, nn in zeile))
            schreibe(" \\\\ \\end{array} \\right)\\vspace{0.1cm}\\end{array}$ \\\\ \\hline\n")
        else:
            schreibe("\t&\\resizebox{%dcm}{%.1fcm}{ $\\begin{array}{c}\\mbox{%s} \\\\ " % (breite, (n // 60) * 0.3 + 0.6, liste))
            schreibe("\\left( \\begin{array}{*{%d}{c}}" % min(60, n))
            # rows of 60 coordinates
            schreibe(" \\\\ ".join("&".join(zahl(z, nn, True) for z, nn in zeile[a:a + 60]) for a in range(0, n, 60)))
            schreibe(" \\\\ \\end{array} \\right)\\vspace{0.1cm}\\end{array}$ } \\\\ \\hline\n")
    schreibe("\n")


def geteilt(art, m):
    """(bound, directions, divided example as Fractions or None)."""
    s, richtungen, zeile = beispiel(art, m, False)
    if zeile is None or s[0] == 0 or s[1] == 0:
        return s, richtungen, None
    schranke = Fraction(s[0], s[1])
    werte = [Fraction(z, nn) / schranke for z, nn in zeile]
    r = next(r for r in richtungen if math.gcd(r, m) == r)
    assert werte[r - 1] == 1, "the divided example is 1 in its own direction"
    return s, richtungen, werte


def bruch(w, latex):
    return zahl(w.numerator, w.denominator, latex)


def bericht_nnb(art, von, bis, latex):
    if not latex:
        familie = "vollstaendig egalitaere" if art.startswith("ve") else "egalitaere"
        schreibe("erreichbare Richtungen und Beispiel fuer %s Gewichte, Minimum\n" % familie)
        schreibe("(Das Beispiel ist in die 'kleinste' erreichbare Richtung gefunden worden.)\n")
        schreibe("(Der Normalisator ist das Minimum.)\n\n")
    for m in bereich(von, bis):
        s, richtungen, werte = geteilt(art, m)
        erste = richtungen[0] if richtungen else 0
        if not latex:
            schreibe("m = %d\n" % m)
            if s is not None:
                schreibe("minimum = %s\n" % zahl(s[0], s[1], False))
            schreibe("Minimum auf %d Richtungen erreichbar.\n" % len(richtungen))
            schreibe("Richtungen: %d%s\n" % (erste, "".join("\t%d" % r for r in richtungen[1:])))
            schreibe("Minimum in Richtung %d: (%s)\n\n" % (erste, ", ".join(bruch(w, False) for w in werte or [])))
            continue
        schreibe("$%d$&" % m)
        if s is not None:
            schreibe("$%s$" % zahl(s[0], s[1], True))
        schreibe("&")
        if s is not None and s[0] != 0 and s[1] != 0:
            schreibe("$%s$" % zahl(s[1], s[0], True))
        schreibe("&")
        if werte is None:
            schreibe("$()$ \\\\ \\hline\n")
        else:
            schreibe("$(" + "$, $".join(bruch(w, True) for w in werte) + ")$ \\\\ \\hline\n")
    schreibe("\n")


def bericht_fig(art, von, bis):
    schreibe("#FIG 3.2\nPortrait\nCenter\nMetric\nA4\n100.00\nSingle\n-2\n1200 2\n")
    for grau in range(48, 256):
        schreibe("0 %d #%s\n" % (grau - 16, ("%02X" % grau) * 3))
    xschritt = 7800.0 / (bis // 2)
    yschritt = 12600.0 / (bis - von + 1)

    def zeile_y(z):
        return int(yschritt * z + 450), int(yschritt * (z + 1) + 450 - 1)

    for m in bereich(von, bis):
        n = m // 2
        _, _, werte = geteilt(art, m)
        if werte is None:
            continue
        grenze = max(math.floor(w) for w in werte)
        assert grenze >= 1
        y0, y1 = zeile_y(m - von)
        for k, w in enumerate(werte):
            # integral entries by integer division, the others in double
            # precision as the picture's colour rule has it
            if w.denominator == 1:
                farbe = min(239, 32 + w.numerator * 207 // grenze)
            else:
                farbe = min(239, int(w.numerator / w.denominator * 207 / grenze + 32))
            x0, x1 = int(xschritt * k + 1200), int(xschritt * (k + 1) + 1200 - 1)
            schreibe("2 3 0 1 %d %d 50 0 20 0.000 0 0 -1 0 0 5\n" % (farbe, farbe))
            schreibe("\t%d %d %d %d %d %d %d %d %d %d\n" % (x0, y0, x1, y0, x1, y1, x0, y1, x0, y0))
        xe = int(xschritt * n + 1200 - 1)
        schreibe("2 3 0 1 32 32 50 0 -1 0.000 0 0 -1 0 0 5\n")
        schreibe("\t1200 %d %d %d %d %d 1200 %d 1200 %d\n" % (y0, xe, y0, xe, y1, y1, y0))
        schreibe("4 2 0 50 0 0 4 0.0000 4 %d 100 1100 %d %d\\001\n" % (int(yschritt), (y0 + y1) // 2, m))
    s = 6
    while (bis - von) // s > 35:
        s += 6
    for m in range(von, bis + 1):
        if m % s == 0:
            y0, y1 = zeile_y(m - von)
            schreibe("4 0 0 50 0 0 10 0.0000 4 135 450 450 %d m=%d\\001\n" % ((y0 + y1) // 2, m))


def main():
    bericht, von, bis = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    art = bericht.split("-", 1)[1]
    if bericht.startswith("b-"):
        bericht_b(art, von, bis, int(sys.argv[4]) if len(sys.argv) > 4 else None)
    elif bericht.startswith("nnb-"):
        bericht_nnb(art, von, bis, False)
    elif bericht.startswith("lnnb-"):
        bericht_nnb(art, von, bis, True)
    elif bericht.startswith("fig-"):
        bericht_fig(art, von, bis)
    else:
        sys.exit("unknown report " + bericht)


main()

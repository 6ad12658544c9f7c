#!/usr/bin/env python3
"""Checks stored result triples with exact fractions, against systems built
here from their definitions (not from the program's generators).

usage: ecken_pruefen.py VERZEICHNIS FAMILIE M [M ...]
  FAMILIE: e (egalitarian) or ve (fully egalitarian)

For each m and each of min, max the triple FAMILIE.{min,max}.M{.txt,.Z.txt,.N.txt}
must exist in VERZEICHNIS in the stored layout, and:
- every row holds a vertex (all cells with a value, reduced, positive
  denominator) that satisfies w >= 0, every subadditivity inequality and every
  equation of the family;
- the diagonal cell of row r is the optimum of direction r among all stored
  vertices of both files (no stored vertex has a smaller, resp. larger, w_(r+1));
- the summary's bound is the smallest (largest) cell of its table, which is the
  smallest (largest) diagonal cell; the minimum is not above the maximum.
Prints one line per triple; exits 1 at the first fault.
"""
import re
import sys
from fractions import Fraction
from math import gcd


def fehler(text):
    print("FEHLER: " + text)
    sys.exit(1)


def rest(x, m):
    x %= m
    return min(x, m - x)


def ungleichungen(m):
    """(c, a, b): w_c <= w_a + w_b for residues a, b and c = r(a + b), r(a - b)."""
    n = m // 2
    liste = []
    for a in range(1, n + 1):
        for b in range(a, n + 1):
            for s in (a + b, a - b):
                if s % m != 0:
                    liste.append((rest(s, m), a, b))
    return liste


def gleichungen(m, familie):
    """(list of residues x with multiplicity, right side): sum of w_r(x) = right side."""
    liste = []
    if familie == "e":
        for t in range(2, m + 1):
            if m % t == 0:
                liste.append(([k * (m // t) for k in range(1, t)], t))
    else:
        for p in range(2, m + 1):
            if m % p == 0 and all(p % q for q in range(2, p)):
                h = [k * (m // p) for k in range(p)]
                liste.append((h[1:], p))
                for c in range(1, m // p):
                    liste.append(([c + x for x in h], p))
    return liste


def tabelle_lesen(name, n):
    try:
        text = open(name, "rb").read().decode("ascii")
    except OSError as e:
        fehler("%s fehlt (%s)" % (name, e))
    if not re.fullmatch(r"(\d+(\t\d+)*\n)*", text):
        fehler("%s: Zeilenform falsch" % name)
    zeilen = [[int(z) for z in zeile.split("\t")] for zeile in text.splitlines()]
    if len(zeilen) != n or any(len(z) != n for z in zeilen):
        fehler("%s: nicht %d Zeilen zu %d Werten" % (name, n, n))
    return zeilen


def triple_lesen(verzeichnis, familie, art, m):
    n = m // 2
    stamm = "%s/%s.%s.%d" % (verzeichnis, familie, art, m)
    try:
        text = open(stamm + ".txt", "rb").read().decode("ascii")
    except OSError as e:
        fehler("%s.txt fehlt (%s)" % (stamm, e))
    wort = "minimum" if art == "min" else "maximum"
    t = re.fullmatch(r"m = (\d+)\n%s = (\d+)/(\d+)\nCPU-Zeit = \d+\.\d{3}\n" % wort, text)
    if not t or int(t.group(1)) != m:
        fehler("%s.txt: Form falsch: %r" % (stamm, text))
    zaehler = int(t.group(2))
    nenner = int(t.group(3))
    if nenner <= 0 or gcd(zaehler, nenner) != 1:
        fehler("%s.txt: Schranke nicht gekuerzt" % stamm)
    Z = tabelle_lesen(stamm + ".Z.txt", n)
    N = tabelle_lesen(stamm + ".N.txt", n)
    ecken = []
    for r in range(n):
        ecke = []
        for k in range(n):
            if N[r][k] <= 0 or gcd(Z[r][k], N[r][k]) != 1:
                fehler("%s: Zelle [%d][%d] = %d/%d ist kein gekuerzter Bruch"
                       % (stamm, r, k, Z[r][k], N[r][k]))
            ecke.append(Fraction(Z[r][k], N[r][k]))
        ecken.append(ecke)
    return Fraction(zaehler, nenner), ecken


def pruefen(verzeichnis, familie, m):
    n = m // 2
    U = ungleichungen(m)
    G = gleichungen(m, familie)
    teile = {}
    for art in ("min", "max"):
        schranke, ecken = triple_lesen(verzeichnis, familie, art, m)
        for r, x in enumerate(ecken):
            w = [None] + x
            wo = "%s.%s.%d Zeile %d" % (familie, art, m, r)
            if any(v < 0 for v in x):
                fehler(wo + ": negatives Gewicht")
            for c, a, b in U:
                if w[c] > w[a] + w[b]:
                    fehler(wo + ": w_%d <= w_%d + w_%d verletzt" % (c, a, b))
            for elemente, rechts in G:
                if sum(w[rest(e, m)] for e in elemente) != rechts:
                    fehler(wo + ": Gleichung mit rechter Seite %d verletzt" % rechts)
        teile[art] = (schranke, ecken)
    alle = teile["min"][1] + teile["max"][1]
    for art, waehle in (("min", min), ("max", max)):
        schranke, ecken = teile[art]
        for r in range(n):
            bestes = waehle(e[r] for e in alle)
            if ecken[r][r] != bestes:
                fehler("%s.%s.%d: Zeile %d ist nicht optimal in Richtung %d (%s statt %s)"
                       % (familie, art, m, r, r, ecken[r][r], bestes))
        if schranke != waehle(v for e in ecken for v in e):
            fehler("%s.%s.%d: Schranke %s ist nicht der Extremwert der Tabelle"
                   % (familie, art, m, schranke))
        if schranke != waehle(ecken[r][r] for r in range(n)):
            fehler("%s.%s.%d: Schranke %s ist nicht der Extremwert der Diagonale"
                   % (familie, art, m, schranke))
    if teile["min"][0] > teile["max"][0]:
        fehler("%s %d: Minimum ueber dem Maximum" % (familie, m))
    print("%s m = %d: minimum = %s, maximum = %s, %d Ecken geprueft"
          % (familie, m, teile["min"][0], teile["max"][0], 2 * n))


def main():
    if len(sys.argv) < 4 or sys.argv[2] not in ("e", "ve"):
        print(__doc__)
        sys.exit(2)
    for m in sys.argv[3:]:
        pruefen(sys.argv[1], sys.argv[2], int(m))


main()

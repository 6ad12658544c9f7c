#!/usr/bin/env python3
"""Expected output of the hypothesis, phi, statement 4 and selection reports
of ausgabe, computed independently from the summaries of a result directory.

    ausgabe_hypothesen_erwartet.py DIR OPTION VON BIS [ZAHL]

Every prediction is the closed formula of its hypothesis evaluated with exact
rationals (fractions.Fraction); phi comes from the prime factorisation, not
from counting coprime numbers. Output goes to standard output as Latin-1
bytes, exactly as the report prints it.
"""
import os
import re
import sys
from fractions import Fraction

VERZ = sys.argv[1]
OPTION = sys.argv[2]
VON, BIS = int(sys.argv[3]), int(sys.argv[4])
ZAHL = int(sys.argv[5]) if len(sys.argv) > 5 else None

aus = []


def out(text):
    aus.append(text)


def primfaktoren(m):
    """Distinct primes of m (m >= 2) in ascending order, by trial division."""
    ps, p = [], 2
    while p * p <= m:
        if m % p == 0:
            ps.append(p)
            while m % p == 0:
                m //= p
        p += 1
    if m > 1:
        ps.append(m)
    return ps


def phi(m):
    if m == 1:
        return 1
    f = Fraction(m)
    for p in primfaktoren(m):
        f *= Fraction(p - 1, p)
    return int(f)


def ist_prim(t):
    return t >= 2 and primfaktoren(t) == [t]


def lies(art, m):
    """The stored bound (Z, N) of kind art for m, or None when missing."""
    name = os.path.join(VERZ, "%s.%d.txt" % (art, m))
    if not os.path.exists(name):
        return None
    text = open(name, encoding="latin-1").read()
    wort = "maximum" if art.endswith("max") else "minimum"
    t = re.search(r"^%s = (\d+)/(\d+)$" % wort, text, re.M)
    return (int(t.group(1)), int(t.group(2))) if t else None


def wert(v):
    return "%d" % v[0] if v[1] == 1 else "%d/%d" % v


def wert_l(v):  # stored bound in a hypothesis LaTeX row
    return "$%d$" % v[0] if v[1] == 1 else "$\\frac{%d}{%d}$" % v


def wert_tab_l(v):  # stored bound in a selected LaTeX table
    return "%d" % v[0] if v[1] == 1 else "$\\frac{%d}{%d}$" % v


def stimmt(f, v):
    """The reduced prediction f against the stored bound as stored."""
    return (f.numerator, f.denominator) == v


def kopf(nr, spalten):
    out("+---------------+\n| Hypothese 5.%d |\n+---------------+\n" % nr + spalten)


def bereich():
    return [m for m in range(VON, BIS + 1) if m % 6 != 0]


def produkt(a, b, v, gegen, latex, gebildet=True):
    """(a/b) * v, as the hypotheses 5.1, 5.2 and 5.5 print it."""
    f = Fraction(a, b) * Fraction(*v)
    gz, gn = a * v[0], b * v[1]
    if latex:
        s = "\\frac{%d}{%d}\\cdot\\frac{%d}{%d}=" % (a, b, v[0], v[1])
        if gebildet:
            s += "\\frac{%d}{%d}=" % (gz, gn)
        s += "\\frac{%d}{%d}" % (f.numerator, f.denominator)
        if not stimmt(f, gegen):
            s += "\\neq\\frac{%d}{%d}" % gegen
    else:
        s = "(%d/%d) * (%d/%d) = %d/%d = %d/%d" % (a, b, v[0], v[1], gz, gn,
                                                  f.numerator, f.denominator)
        if not stimmt(f, gegen):
            s += "\t<---- Fehler"
    return s


def bruchbar(v):
    """A stored bound usable as a factor: present, numerator not 0 for the
    m side, and never a denominator 0."""
    return v is not None and v[1] != 0


def hyp1(latex):
    if not latex:
        kopf(1, "m\temin\tVorhersage\n")
    for m in bereich():
        ps = primfaktoren(m)
        if not (ps[0] > 4 and len(ps) > 1):
            continue
        p = ps[0]
        v = lies("e.min", m)
        vp = lies("e.min", p) if v is not None and v[0] != 0 else None
        if latex:
            s = "$%d$&%s&$" % (m, wert_l(v) if v else "")
            if bruchbar(vp):
                s += produkt(p, m, vp, v, True)
            out(s + "$\\\\ \\hline\n")
        else:
            s = "%d\t%s\t" % (m, wert(v) if v else "")
            if bruchbar(vp):
                s += produkt(p, m, vp, v, False)
            out(s + "\n")


def hyp2(latex):
    if not latex:
        kopf(2, "m\temin\tvemin\temin Vorhersage\tvemin Vorhersage\n")
    for m in bereich():
        ps = primfaktoren(m)
        r = 1
        for p in ps:
            r *= p
        if r == m:
            continue
        ve, vv = lies("e.min", m), lies("ve.min", m)
        re_ = lies("e.min", r) if ve is not None and ve[0] != 0 else None
        rv = lies("ve.min", r) if vv is not None and vv[0] != 0 else None
        ew, vw = (wert(ve) if ve else ""), (wert(vv) if vv else "")
        if latex:
            if not bruchbar(re_) and not bruchbar(rv):
                continue
            s = "$%d$&%s&" % (m, wert_l(ve) if ve else "")
            if bruchbar(re_):
                s += "$" + produkt(r, m, re_, ve, True) + "$"
            s += "&%s&" % (wert_l(vv) if vv else "")
            if bruchbar(rv):
                s += "$" + produkt(r, m, rv, vv, True) + "$"
            out(s + "\\\\ \\hline\n")
            continue
        if bruchbar(re_):
            out("%d\t%s\t%s\t%s\n" % (m, ew, vw, produkt(r, m, re_, ve, False)))
        if bruchbar(rv):
            out("%d\t%s\t%s\t\t\t%s\n" % (m, ew, vw, produkt(r, m, rv, vv, False)))


def hyp3(latex):
    if not latex:
        kopf(3, "m\temin = \tvemin = \t2/phi(m)\n")
    for m in bereich():
        if not (len(primfaktoren(m)) == 2 and m % 2 == 0):
            continue
        ve, vv = lies("e.min", m), lies("ve.min", m)
        f = Fraction(2, phi(m))
        e_f = ve is not None and ve[0] != 0 and not stimmt(f, ve)
        v_f = vv is not None and vv[0] != 0 and not stimmt(f, vv)
        if latex:
            s = "$%d$&%s&%s&$\\frac{2}{%d}=\\frac{%d}{%d}" % (
                m, wert_l(ve) if ve else "", wert_l(vv) if vv else "", phi(m),
                f.numerator, f.denominator)
            if e_f:
                s += "\\neq\\frac{%d}{%d}" % ve
            elif v_f:
                s += "\\neq\\frac{%d}{%d}" % vv
            out(s + "$\\\\ \\hline\n")
        else:
            s = "%d\t%s" % (m, wert(ve) if ve else "??")
            if vv is None:
                s += " = \t??"
            elif vv[1] == 1:
                s += " = \t %d" % vv[0]
            else:
                s += " = \t%d/%d" % vv
            s += " = \t\t2/%d = %d/%d" % (phi(m), f.numerator, f.denominator)
            if e_f or v_f:
                s += " \t<---- Fehler"
            out(s + "\n")


def hyp4(latex):
    if not latex:
        kopf(4, "m\temin = \t3/(phi(m)+2)\n")
    for m in bereich():
        if not (m % 3 == 0 and ist_prim(m // 3) and m // 3 > 3):
            continue
        v = lies("e.min", m)
        f = Fraction(3, phi(m) + 2)
        fehler = v is not None and v[0] != 0 and not stimmt(f, v)
        if latex:
            s = "$%d$&%s&$\\frac{3}{%d+2}=\\frac{%d}{%d}" % (
                m, wert_l(v) if v else "", phi(m), f.numerator, f.denominator)
            if fehler:
                s += "\\neq\\frac{%d}{%d}" % v
            out(s + "$\\\\ \\hline\n")
        else:
            s = "%d\t%s = \t\t3/%d = %d/%d" % (m, wert(v) if v else "??",
                                              phi(m) + 2, f.numerator,
                                              f.denominator)
            if fehler:
                s += " \t<---- Fehler"
            out(s + "\n")


def hyp5(latex):
    if not latex:
        kopf(5, "m\temin\tVorhersage\n")
    for m in bereich():
        ps = primfaktoren(m)
        if not (m % 2 == 1 and len(ps) == 2 and ps[0] * ps[1] == m):
            continue
        p, q = ps
        v = lies("e.min", m)
        if v is None or v[0] == 0:
            continue
        vp = (3, 2) if p == 3 else lies("e.min", p)
        if latex:
            s = "$%d$&%s&" % (m, wert_l(v))
            if bruchbar(vp):
                s += "$" + produkt(1, q, vp, v, True, gebildet=False) + "$"
            out(s + "\\\\ \\hline\n")
        else:
            s = "%d\t%s\t" % (m, wert(v))
            if bruchbar(vp):
                s += produkt(1, q, vp, v, False)
            out(s + "\n")


def hyp6():
    kopf(6, "m\temin = \tVorhersage\n")
    for m in bereich():
        ps = primfaktoren(m)
        if len(ps) < 2:
            continue
        v = lies("e.min", m)
        r = 1
        for p in ps:
            r *= p
        # the closed formula
        if ps[0] == 2:
            f = Fraction(r, m) * Fraction(2, ps[1] - 1)
            rest = ps[2:]
            s = " * (2/%d)" % (ps[1] - 1)
            gz, gn = r * 2, m * (ps[1] - 1)
        else:
            p1 = ps[0]
            f = Fraction(r, m) * Fraction(4 * p1, p1 * p1 - 1) / ps[1]
            rest = ps[2:]
            s = " * (%d/%d) * (1/%d)" % (4 * p1, p1 * p1 - 1, ps[1])
            gz, gn = r * 4 * p1, m * (p1 * p1 - 1) * ps[1]
        for p in rest:
            f /= p
            gn *= p
            s += " * (1/%d)" % p
        zeile = "%d\t%s = \t\t(%d/%d)%s = %d/%d = %d/%d" % (
            m, wert(v) if v else "??", r, m, s, gz, gn, f.numerator,
            f.denominator)
        if v is not None and v[0] != 0 and not stimmt(f, v):
            zeile += " \t<---- Fehler"
        out(zeile + "\n")


def hyp7():
    kopf(7, "m\t\temax = \tvemax = \tVorhersage\n")
    for m in bereich():
        if m % 6 == 5:
            k = (m - 5) // 6
            f = Fraction(m, 3 * (k + 1))
            s = "%d = 5 + 6 * %d" % (m, k)
        elif m % 6 == 1 and m > 6:
            k = (m - 7) // 6
            f = Fraction(m, 3 * k + 4)
            s = "%d = 7 + 6 * %d" % (m, k)
        else:
            continue
        ve, vv = lies("e.max", m), lies("ve.max", m)
        s += "\t" + (wert(ve) if ve else "??")
        s += (" = \t" + wert(vv)) if vv else " = \t??"
        s += " = \t\t(%d/%d)" % (f.numerator, f.denominator)
        if (ve is not None and not stimmt(f, ve)) or (vv is not None and not stimmt(f, vv)):
            s += " \t<---- Fehler"
        out(s + "\n")


def phitabelle():
    out("+------------------------+\n| Eulersche phi-Funktion |\n"
        "+------------------------+\nm\tphi(m)\n")
    for m in range(VON, BIS + 1):
        out("%d\t%d\n" % (m, phi(m)))


def aussage4():
    strich = "+" + "-" * 49 + "+\n"
    out(strich + "| Schranken fuer vollstaendig egalitaere Gewichte |\n" + strich +
        "|     Vergleich mit Aussage 4 von Tesmar Kluv     |\n" + strich +
        "m\tMinimum\t\t2/phi(m)\n")
    for m in bereich():
        if m % 2:
            continue
        v = lies("ve.min", m)
        f = Fraction(2, phi(m))
        s = ("%d\t" % m if v else "(%d)\t" % m) + (wert(v) if v else "?") + "\t\t"
        s += "2/%d = %d/%d" % (phi(m), f.numerator, f.denominator)
        if v is None:
            s += " != ?"
        elif not stimmt(f, v):
            s += " != %d/%d" % v
        out(s + "\n")


def auswahl(latex, test):
    if not latex:
        out("m\temin\temax\tvemin\tvemax\n")
    for m in bereich():
        if not test(m):
            continue
        s = "%d" % m
        for art in ("e.min", "e.max", "ve.min", "ve.max"):
            v = lies(art, m)
            s += ("\t&" if latex else "\t") + (
                (wert_tab_l(v) if latex else wert(v)) if v else "")
        out(s + ("\t\\\\ \\hline\n" if latex else "\n"))


berichte = {
    "-hyp1": lambda: hyp1(False), "-lhyp1": lambda: hyp1(True),
    "-hyp2": lambda: hyp2(False), "-lhyp2": lambda: hyp2(True),
    "-hyp3": lambda: hyp3(False), "-lhyp3": lambda: hyp3(True),
    "-hyp4": lambda: hyp4(False), "-lhyp4": lambda: hyp4(True),
    "-hyp5": lambda: hyp5(False), "-lhyp5": lambda: hyp5(True),
    "-hyp6": hyp6, "-hyp7": hyp7, "-phi": phitabelle, "-a4": aussage4,
    "-sa": lambda: auswahl(False, lambda m: m % abs(ZAHL) == 0),
    "-la": lambda: auswahl(True, lambda m: m % abs(ZAHL) == 0),
    "-sap": lambda: auswahl(False, lambda m: len(primfaktoren(m)) == ZAHL),
    "-lap": lambda: auswahl(True, lambda m: len(primfaktoren(m)) == ZAHL),
}
berichte[OPTION]()
sys.stdout.buffer.write("".join(aus).encode("latin-1"))

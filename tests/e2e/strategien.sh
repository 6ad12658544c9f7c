#!/bin/bash
# Every strategy of the bounds worker on small m, each job in its own scratch
# directory: the bounds agree with the plain drivers and with an independent
# enumeration of the vertices; every stored vertex satisfies the complete
# system built from the definitions of the weights; tables, banners, symmetry
# lines, the shortcut of the flott drivers and the maximum of even m.
set -euo pipefail
: "${BIN:?}"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT

# One job in a scratch directory of its own: $arbeit/<code>.<m>.
lauf() {
    local d="$arbeit/$1.$2"
    mkdir -p "$d/daten" "$d/daten.schnell"
    printf '%s %d\n' "$1" "$2" > "$d/schranken.config.txt"
    (cd "$d" && "$BIN/schranken" > log.txt 2> fehler.txt) || {
        echo "schranken ended with status $? for $1 $2"; cat "$d/fehler.txt"; exit 1; }
}

liste="4 5 7 8 9 10 11 14 15 20"
for m in $liste; do
    for code in e ee se ge f-e f+e ve eve sve gve f-ve f+ve; do
        lauf "$code" "$m"
    done
done
# A larger m whose restarts meet more than 52 violated rows: the sicher
# drivers cap them, the schnell drivers take them all.
lauf se 49
lauf ge 49

# Refused m: every code ends "nicht geloest" without a banner or a file.
d="$arbeit/abgelehnt"
mkdir -p "$d/daten" "$d/daten.schnell"
for code in ee eve se sve ge gve f-e f+e f-ve f+ve; do
    printf '%s 12\n%s 3\n' "$code" "$code"
done > "$d/schranken.config.txt"
(cd "$d" && "$BIN/schranken" > log.txt 2> fehler.txt)

python3 - "$arbeit" $liste <<'EOF'
import itertools, os, re, sys
from fractions import Fraction
from math import gcd

arbeit = sys.argv[1]
liste = [int(a) for a in sys.argv[2:]]
fehler = []
def pruefe(bedingung, text):
    if not bedingung:
        fehler.append(text)
    return bedingung

# ---- the systems, from the definitions of the weights ---------------------
def r(x, m):
    x %= m
    return min(x, m - x)

def ungleichungen(m):
    # w(a+b) <= w(a) + w(b) for nonzero residues a, b with a+b nonzero, as
    # coefficient rows u with u.w <= 0 (trivial rows dropped), and w >= 0.
    n = m // 2
    zeilen = set()
    for a in range(1, m):
        for b in range(1, m):
            if (a + b) % m == 0:
                continue
            u = [0] * n
            u[r(a + b, m) - 1] += 1
            u[r(a, m) - 1] -= 1
            u[r(b, m) - 1] -= 1
            if any(v > 0 for v in u):
                zeilen.add(tuple(u))
    for k in range(n):
        u = [0] * n
        u[k] = -1
        zeilen.add(tuple(u))
    return sorted(zeilen)

def gleichungen(m, voll):
    n = m // 2
    def zeile(menge, rechts):
        g = [0] * n
        for x in menge:
            if x % m:
                g[r(x, m) - 1] += 1
        return (g, rechts)
    rows = []
    if not voll:
        for t in range(2, m + 1):
            if m % t == 0:
                q = m // t
                rows.append(zeile([k * q for k in range(1, t)], t))
    else:
        for p in range(2, m + 1):
            if m % p == 0 and all(p % d for d in range(2, p)):
                q = m // p
                rows.append(zeile([k * q for k in range(1, p)], p))
                for l in range(1, q):
                    rows.append(zeile([l + k * q for k in range(p)], p))
    return rows

def loese(A, rhs):
    # Exact Gauss-Jordan; None when singular.
    k = len(A)
    M = [list(map(Fraction, A[i])) + [Fraction(rhs[i])] for i in range(k)]
    cols = len(A[0])
    zeile_ = 0
    piv = []
    for c in range(cols):
        p = next((i for i in range(zeile_, k) if M[i][c] != 0), None)
        if p is None:
            continue
        M[zeile_], M[p] = M[p], M[zeile_]
        f = M[zeile_][c]
        M[zeile_] = [v / f for v in M[zeile_]]
        for i in range(k):
            if i != zeile_ and M[i][c] != 0:
                g = M[i][c]
                M[i] = [a - g * b for a, b in zip(M[i], M[zeile_])]
        piv.append(c)
        zeile_ += 1
    for i in range(zeile_, k):
        if M[i][cols] != 0:
            return None
    if len(piv) < cols:
        return None
    x = [Fraction(0)] * cols
    for i, c in enumerate(piv):
        x[c] = M[i][cols]
    return x

def unabhaengig(rows):
    # A maximal independent subset of the equations.
    gew = []
    for g in rows:
        probe = gew + [g]
        A = [list(map(Fraction, h[0])) + [Fraction(h[1])] for h in probe]
        if rang(A) == len(probe):
            gew.append(g)
    return gew

def rang(A):
    A = [row[:] for row in A]
    rk = 0
    for c in range(len(A[0]) if A else 0):
        p = next((i for i in range(rk, len(A)) if A[i][c] != 0), None)
        if p is None:
            continue
        A[rk], A[p] = A[p], A[rk]
        for i in range(len(A)):
            if i != rk and A[i][c] != 0:
                f = A[i][c] / A[rk][c]
                A[i] = [a - f * b for a, b in zip(A[i], A[rk])]
        rk += 1
    return rk

def zulaessig(x, U, G):
    return (all(sum(u[j] * x[j] for j in range(len(x))) <= 0 for u in U) and
            all(sum(g[j] * x[j] for j in range(len(x))) == rechts for g, rechts in G))

def optima(m, voll):
    # Minimum and maximum of every weight, from all vertices of the polytope.
    n = m // 2
    U = ungleichungen(m)
    G = unabhaengig(gleichungen(m, voll))
    frei = n - len(G)
    bmin = [None] * n
    bmax = [None] * n
    for auswahl in itertools.combinations(range(len(U)), frei):
        A = [g for g, _ in G] + [U[i] for i in auswahl]
        x = loese(A, [rechts for _, rechts in G] + [0] * frei)
        if x is None or not zulaessig(x, U, G):
            continue
        for k in range(n):
            if bmin[k] is None or x[k] < bmin[k]: bmin[k] = x[k]
            if bmax[k] is None or x[k] > bmax[k]: bmax[k] = x[k]
    return bmin, bmax

def symmetrie(m, voll):
    n = m // 2
    s = [gcd(i + 1, m) - 1 for i in range(n)]
    if not voll:
        return s
    G = [g for g, _ in gleichungen(m, True)]
    return [next((j for j in range(i) if s[j] == s[i] and all(g[j] == g[i] for g in G)), i)
            for i in range(n)]

# ---- reading what a job wrote --------------------------------------------
def lies(code, m, verzeichnis, stamm):
    basis = os.path.join(arbeit, "%s.%d" % (code, m), verzeichnis, "%s.%d" % (stamm, m))
    if not os.path.exists(basis + ".txt"):
        return None
    n = m // 2
    summe = open(basis + ".txt").read()
    art = "maximum" if stamm.endswith("max") else "minimum"
    t = re.fullmatch(r"m = (\d+)\n%s = (\d+)/(\d+)\nCPU-Zeit = (\d+\.\d{3})\n" % art, summe)
    if not pruefe(t, "%s %d %s: summary %r" % (code, m, stamm, summe)):
        return None
    pruefe(int(t.group(1)) == m, "%s %d %s: m in summary" % (code, m, stamm))
    tabellen = []
    for endung in (".Z.txt", ".N.txt"):
        text = open(basis + endung).read()
        zeilen = text.split("\n")
        pruefe(zeilen[-1] == "" and len(zeilen) == n + 1,
               "%s %d %s%s: %d lines" % (code, m, stamm, endung, len(zeilen) - 1))
        tab = [[int(v) for v in z.split("\t")] for z in zeilen[:n]]
        pruefe(all(len(z) == n for z in tab), "%s %d %s%s: cells per line" % (code, m, stamm, endung))
        tabellen.append(tab)
    Zt, Nt = tabellen
    zellen = [[None if Nt[i][k] == 0 else Fraction(Zt[i][k], Nt[i][k]) for k in range(n)]
              for i in range(n)]
    for i in range(n):
        for k in range(n):
            if Nt[i][k] == 0:
                pruefe(Zt[i][k] == 0, "%s %d %s: cell %d,%d without value" % (code, m, stamm, i, k))
            else:
                pruefe(gcd(Zt[i][k], Nt[i][k]) == 1, "%s %d %s: cell %d,%d not reduced" % (code, m, stamm, i, k))
    return {"schranke": Fraction(int(t.group(2)), int(t.group(3))),
            "zeile2": summe.split("\n")[1], "zellen": zellen,
            "Z": open(basis + ".Z.txt").read(), "N": open(basis + ".N.txt").read()}

def log(code, m):
    return open(os.path.join(arbeit, "%s.%d" % (code, m), "log.txt")).read()

def auftrag(code, m):
    return open(os.path.join(arbeit, "%s.%d" % (code, m), "schranken.config.txt")).read()

# ---- the checks ----------------------------------------------------------
familien = {
    0: {"plain": "e", "einfach": "ee", "schnell": "se", "sicher": "ge",
        "flott_min": "f-e", "flott_max": "f+e", "stamm": "e"},
    1: {"plain": "ve", "einfach": "eve", "schnell": "sve", "sicher": "gve",
        "flott_min": "f-ve", "flott_max": "f+ve", "stamm": "ve"},
}
banner = {
    "e": ["+" + "-" * 52, "| Schranken fuer egalitaere Gewichte werden bestimmt: m = %d", "+" + "-" * 62],
    "ve": ["+" + "-" * 65, "| Schranken fuer vollstaendig egalitaere Gewichte werden bestimmt: m = %d", "+" + "-" * 75],
    "f-e": ["+" + "-" * 52, "| Minimum fuer egalitaeres Gewicht wird bestimmt: m = %d", "+" + "-" * 62],
    "f+e": ["+" + "-" * 52, "| Maximum fuer egalitaeres Gewicht wird bestimmt: m = %d", "+" + "-" * 62],
    "f-ve": ["+" + "-" * 65, "| Minimum fuer vollstaendig egalitaeres Gewichte wird bestimmt: m = %d", "+" + "-" * 75],
    "f+ve": ["+" + "-" * 57, "| Maximum fuer vollstaendig egalitaeres Gewicht wird bestimmt: m = %d", "+" + "-" * 70],
}
for c in ("ee", "se", "ge"): banner[c] = banner["e"]
for c in ("eve", "sve", "gve"): banner[c] = banner["ve"]

for m in liste:
    n = m // 2
    bekannt = next((d - 1 for d in range(m // 2, m // 4, -1) if m % d == 0), -1)
    for voll, fam in familien.items():
        U = ungleichungen(m)
        G = gleichungen(m, voll)
        sym = symmetrie(m, voll)
        opt = optima(m, voll) if m <= 11 else None
        stamm = fam["stamm"]
        # The jobs, their banners and the lines every fast driver prints.
        for rolle in ("plain", "einfach", "schnell", "sicher", "flott_min", "flott_max"):
            code = fam[rolle]
            text = log(code, m)
            if m == 4 and rolle in ("plain", "einfach") and voll == 0:
                continue
            pruefe(auftrag(code, m) == "fertig %d %s\n" % (m, code),
                   "%s %d: job line %r" % (code, m, auftrag(code, m)))
            b = [z.replace("%d", str(m)) for z in banner[code]]
            pruefe(("\n".join(b) + "\nStart: Programmzeit = ") in text, "%s %d: banner" % (code, m))
            pruefe(text.rstrip("\n").endswith("fertig! regulaer beendet."), "%s %d: final line" % (code, m))
            symzeile = "symmetrie = " + "".join("%d\t" % v for v in sym) + "\n"
            pruefe((symzeile in text) == (rolle != "plain"), "%s %d: line %r" % (code, m, symzeile))
            if rolle not in ("plain", "einfach"):
                pruefe("bekannte Richtung, da eindeutig: %d\n" % bekannt in text,
                       "%s %d: known direction %d" % (code, m, bekannt))

        # What each job wrote.
        ergebnisse = {}
        for rolle, verz, sinne in (("plain", "daten", ("min", "max")), ("einfach", "daten", ("min", "max")),
                                   ("schnell", "daten.schnell", ("min", "max")),
                                   ("sicher", "daten.schnell", ("min", "max")),
                                   ("flott_min", "daten.schnell", ("min",)),
                                   ("flott_max", "daten.schnell", ("max",))):
            code = fam[rolle]
            for sinn in ("min", "max"):
                e = lies(code, m, verz, stamm + "." + sinn)
                if sinn not in sinne:
                    pruefe(e is None, "%s %d: wrote %s.%s" % (code, m, stamm, sinn))
                    continue
                if m == 4 and voll == 0 and rolle in ("plain", "einfach"):
                    continue
                if pruefe(e is not None, "%s %d: no %s.%s files" % (code, m, stamm, sinn)):
                    ergebnisse[(rolle, sinn)] = e
        for andere in ("daten", "daten.schnell"):
            for code in (fam["plain"], fam["einfach"]):
                if andere == "daten.schnell":
                    pruefe(not os.listdir(os.path.join(arbeit, "%s.%d" % (code, m), andere)),
                           "%s %d: wrote into daten.schnell" % (code, m))
            for rolle in ("schnell", "sicher", "flott_min", "flott_max"):
                code = fam[rolle]
                if andere == "daten":
                    pruefe(not os.listdir(os.path.join(arbeit, "%s.%d" % (code, m), andere)),
                           "%s %d: wrote into daten" % (code, m))

        for (rolle, sinn), e in ergebnisse.items():
            code = fam[rolle]
            zellen = e["zellen"]
            was = "%s %d %s" % (code, m, sinn)
            maximieren = sinn == "max"
            # Every stored vertex satisfies the complete system.
            for i in range(n):
                if all(v is not None for v in zellen[i]):
                    pruefe(zulaessig(zellen[i], U, G), "%s: row %d is no feasible point %s" % (was, i, zellen[i]))
            werte = [v for z in zellen for v in z if v is not None]
            s = e["schranke"]
            # The bound is the extreme of all that is stored, and stored somewhere.
            pruefe(s in werte, "%s: bound %s stored nowhere" % (was, s))
            pruefe(all((v <= s) if maximieren else (v >= s) for v in werte), "%s: bound %s not extreme" % (was, s))
            if opt is not None:
                erwartet = max(opt[1]) if maximieren else min(opt[0])
                pruefe(s == erwartet, "%s: bound %s, the vertices give %s" % (was, s, erwartet))
            ref = ergebnisse.get(("plain", sinn))
            if ref is not None:
                pruefe(s == ref["schranke"], "%s: bound %s, plain driver %s" % (was, s, ref["schranke"]))
            abkuerzung = rolle.startswith("flott") and "da das M" in log(code, m)
            if abkuerzung:
                # Every row is the vertex of direction 0; the bound its extreme coordinate.
                pruefe(all(zellen[i] == zellen[0] for i in range(n)), "%s: shortcut rows differ" % was)
                pruefe(s == (max(zellen[0]) if maximieren else min(zellen[0])), "%s: shortcut bound" % was)
                continue
            # Diagonal cells: the optimum of each direction.
            for i in range(n):
                d = zellen[i][i]
                if opt is not None:
                    soll = opt[1][i] if maximieren else opt[0][i]
                    pruefe(d == soll, "%s: cell %d,%d is %s, optimum %s" % (was, i, i, d, soll))
                if ref is not None:
                    pruefe(d == ref["zellen"][i][i], "%s: diagonal %d differs from plain" % (was, i))
            # Rows of the directions that are not solved: only the diagonal copy.
            if rolle != "plain":
                for i in range(n):
                    nur_diagonal = all(zellen[i][k] is None for k in range(n) if k != i)
                    pruefe(nur_diagonal == (sym[i] != i),
                           "%s: row %d %s" % (was, i, "holds a vertex" if nur_diagonal is False else "holds only its diagonal"))
                    if sym[i] != i:
                        pruefe(zellen[i][i] == zellen[sym[i]][sym[i]], "%s: diagonal %d not its representative's" % (was, i))

        # schnell and sicher agree byte for byte while no restart reaches 52 rows.
        for sinn in ("min", "max"):
            a, b = ergebnisse.get(("schnell", sinn)), ergebnisse.get(("sicher", sinn))
            if a and b:
                pruefe(a["Z"] == b["Z"] and a["N"] == b["N"] and a["zeile2"] == b["zeile2"],
                       "%s/%s %d %s: tables differ" % (fam["schnell"], fam["sicher"], m, sinn))
        # A flott driver without shortcut is the phase of its sicher twin.
        for rolle, sinn in (("flott_min", "min"), ("flott_max", "max")):
            a, b = ergebnisse.get((rolle, sinn)), ergebnisse.get(("sicher", sinn))
            if a and b and "da das M" not in log(fam[rolle], m):
                pruefe(a["Z"] == b["Z"] and a["N"] == b["N"] and a["zeile2"] == b["zeile2"],
                       "%s %d: differs from %s" % (fam[rolle], m, fam["sicher"]))

# ---- single facts the runs must show ---------------------------------------
# The maximum of an even m is 2 (w_(m/2) = 2 at every feasible point).
for m in (8, 10, 14, 20):
    for code in ("se", "ge", "sve", "gve", "f+e", "f+ve"):
        e = lies(code, m, "daten.schnell", ("ve" if "ve" in code else "e") + ".max")
        pruefe(e is not None and e["schranke"] == 2, "%s %d: maximum is not 2" % (code, m))
# m = 4: the shortcut after direction 0; tables of the single feasible point.
for code, stamm in (("f-e", "e.min"), ("f-ve", "ve.min"), ("f+e", "e.max"), ("f+ve", "ve.max")):
    e = lies(code, 4, "daten.schnell", stamm)
    pruefe(e is not None and e["Z"] == "1\t2\n1\t2\n" and e["N"] == "1\t1\n1\t1\n"
           and e["schranke"] == (2 if "max" in stamm else 1), "%s 4: tables" % code)
    pruefe("1 <-> 0, da Richtung" not in log(code, 4), "%s 4: direction 1 reached" % code)
for code in ("se", "sve"):
    pruefe(log(code, 4).count("1 <-> 0, da Richtung 1 eindeutig (Richtung: 1)\n") == 2, "%s 4: copy lines" % code)
# Shortcut messages: the flott maximum fires for even m, not for odd m.
for m, feuert in ((8, True), (10, True), (7, False), (11, False), (15, False)):
    for code in ("f+e", "f+ve"):
        text = log(code, m)
        pruefe(("Maximum wurde beim Maximieren in Richtung 1 gefunden,\n\tund wird nicht mehr in andere "
                "Richtungen gesucht,\n\tda das Maximum gross genug ist.\n" in text) == feuert,
               "%s %d: shortcut %s" % (code, m, "missing" if feuert else "fired"))
        pruefe(("symmetrische Ecken werden kopiert:\n" in text) != feuert, "%s %d: copy step" % (code, m))
for m in (5, 7, 8, 11):
    for code in ("f-e", "f-ve"):
        pruefe("Minimum wurde beim Minimiern in Richtung 1 gefunden,\n\tund wird nicht mehr in andere "
               "Richtungen gesucht,\n\tda das Minimum klein genug ist.\n" in log(code, m), "%s %d: shortcut" % (code, m))
# The whole log of one fast job, line for line (processor times and exchange
# counts masked, the exchange dots of the simplex routines left out): m = 5 has the rows
# -2w_1 + w_2 <= 0 and w_1 - 2w_2 <= 0, one of which bounds w_1 in each sense;
# direction 1 is represented by direction 0.
def ohne_zeiten(text):
    text = re.sub(r"Programmzeit = \d+\.\d{3}", "Programmzeit = T", text)
    text = re.sub(r"(?m)^\d+ Basisaustauschschritte", "N Basisaustauschschritte", text)
    return "".join(z for z in text.splitlines(True) if not re.fullmatch(r"(\.+\d*|\d+)\n", z))
phase = ("+------------------------------\n| %s in Richtung 0\nVon 2 Ungleichungen bleiben 1 uebrig\n"
         "Startecke gefunden: Programmzeit = T\n"
         "N Basisaustauschschritte wurden beim Simplex durchgefuehrt. (Richtung: 0)\t(Fehlerwert:0)\n"
         "--> gefundene Ecke zulaessig.\n1 <-> 0 (Richtung: 1)\n"
         "symmetrische Ecken werden kopiert:\n0 --> 0\n0 --> 1\n"
         "Daten werden in Datei ausgegeben.\n%s gefunden: %s\nProgrammzeit = T\n")
erwartet = ("Schranken fuer egalitaere Gewichte schnell suchen...m=5...\n"
            "+" + "-" * 52 + "\n| Schranken fuer egalitaere Gewichte werden bestimmt: m = 5\n+" + "-" * 62 + "\n"
            "Start: Programmzeit = T\n2 Ungleichungen aufgestellt: Programmzeit = T\n"
            "1 Gleichungen aufgestellt: Programmzeit = T\nes bleiben 1 Gleichungen: Programmzeit = T\n"
            "symmetrie = 0\t0\t\nbekannte Richtung, da eindeutig: -1\n"
            + phase % ("Minimieren", "Minimum", "5/6") + phase % ("Maximieren", "Maximum", "5/3")
            + "Ende: Programmzeit = T\n\nfertig! regulaer beendet.\n")
pruefe(ohne_zeiten(log("se", 5)) == erwartet, "se 5: log %r" % ohne_zeiten(log("se", 5)))
# The symmetric drivers of m = 8: the egalitarian one announces direction 2 in
# its minimum phase only, the fully egalitarian one in both phases.
pruefe(log("ee", 8).count("2 <-> 0 (Richtung: 2)\n") == 1, "ee 8: announcement of direction 2")
pruefe(log("eve", 8).count("2 <-> 0 (Richtung: 2)\n") == 2, "eve 8: announcements of direction 2")
pruefe(log("eve", 10).count("<->") == 0, "eve 10: every direction is its own representative")
# The fast drivers announce a non-representative direction in both phases.
for code in ("se", "ge", "sve", "gve"):
    pruefe(log(code, 8).count("2 <-> 0 (Richtung: 2)\n") == 2, "%s 8: announcements of direction 2" % code)
    pruefe(log(code, 5).count("1 <-> 0 (Richtung: 1)\n") == 2, "%s 5: announcements of direction 1" % code)
# m = 4 fixes every egalitarian weight: the symmetric driver ends as its plain twin.
pruefe(auftrag("ee", 4).replace(" ee\n", "") == auftrag("e", 4).replace(" e\n", ""), "ee 4: job state")
# Prime m: only direction 0 is solved by the symmetric egalitarian driver.
for m in (5, 7, 11):
    text = log("ee", m)
    geloest = re.findall(r"beim Simplex durchgefuehrt\. \(Richtung: (\d+)\)", text)
    pruefe(geloest == ["0", "0"], "ee %d: solved directions %s" % (m, geloest))
    pruefe(text.count(" <-> 0 (Richtung: ") == m // 2 - 1, "ee %d: announcements" % m)
# The correction loop: single rows at m = 10, restarts from m = 14 on.
pruefe("dualersimplex mit " in log("se", 10) and "--> Ecke konnte in " in log("se", 10), "se 10: no correction")
pruefe("verletzte Ungleichungen werden dazu genommen\n" in log("se", 14), "se 14: no restart")
pruefe("verletzte Ungleichungen werden dazu genommen\n" in log("sve", 15), "sve 15: no restart")

m = 49
U, G, sym = ungleichungen(m), gleichungen(m, False), symmetrie(m, False)
anzahlen = {code: [int(a) for a in re.findall(r"(\d+) verletzte Ungleichungen werden dazu genommen\n", log(code, m))]
            for code in ("se", "ge")}
pruefe(max(anzahlen["se"]) > 52, "se 49: no restart above 52 rows %s" % anzahlen["se"])
pruefe(max(anzahlen["ge"]) == 52, "ge 49: restarts %s" % anzahlen["ge"])
for sinn in ("min", "max"):
    a, b = lies("se", m, "daten.schnell", "e." + sinn), lies("ge", m, "daten.schnell", "e." + sinn)
    if not pruefe(a is not None and b is not None, "se/ge 49 %s: files missing" % sinn):
        continue
    pruefe(a["schranke"] == b["schranke"], "se/ge 49 %s: bounds differ" % sinn)
    for i in range(m // 2):
        pruefe(a["zellen"][i][i] == b["zellen"][i][i], "se/ge 49 %s: diagonal %d differs" % (sinn, i))
        for e, code in ((a, "se"), (b, "ge")):
            zeile = e["zellen"][i]
            if sym[i] == i:
                pruefe(all(v is not None for v in zeile) and zulaessig(zeile, U, G),
                       "%s 49 %s: row %d is no feasible point" % (code, sinn, i))
    werte = [v for z in a["zellen"] for v in z if v is not None]
    pruefe(a["schranke"] in werte and all((v <= a["schranke"]) if sinn == "max" else (v >= a["schranke"])
                                          for v in werte), "se 49 %s: bound not the extreme" % sinn)

d = os.path.join(arbeit, "abgelehnt")
erwartet = "".join("nicht geloest 12 %s\nnicht geloest 3 %s\n" % (c, c)
                   for c in "ee eve se sve ge gve f-e f+e f-ve f+ve".split())
pruefe(open(os.path.join(d, "schranken.config.txt")).read() == erwartet, "refused m: job lines")
text = open(os.path.join(d, "log.txt")).read()
pruefe(text.count("m darf nicht durch 6 teilbar sein\n") == 10 and text.count("m >+ 4 muss uebergeben werden\n") == 10
       and "+---" not in text, "refused m: messages")
pruefe(not os.listdir(os.path.join(d, "daten")) and not os.listdir(os.path.join(d, "daten.schnell")),
       "refused m: files written")

for f in fehler:
    print("FAIL:", f)
print("%d failures" % len(fehler))
sys.exit(1 if fehler else 0)
EOF

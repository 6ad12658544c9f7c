#!/usr/bin/env python3
"""Seeded fuzz test of how ausgabe reads the result files.

Worker-written files (tests/daten/worker) are mutated one at a time: bit
flips, cuts, deleted, doubled and inserted lines, numbers replaced by huge,
negative or zero ones, characters replaced by others. Each mutant goes through
one report that reads it, time-limited, and the run must end in one of these
ways:

  a) exactly what the report prints for the unmutated file (stdout, stderr,
     status);
  b) the report's form for the missing file (its stdout with the file removed;
     for -u, which judges a table that is there: with the file emptied), the
     mutated file named on every line of stderr, status 0 (1 for the listing
     -e/-ve, which requires its files);
  c) for -u, a table that ends early: verdict 1 as for an empty table, the
     mutated file named on stderr.

No run may stop with an assertion or pass its time limit.

Which of these applies is decided here, independently of the program, from
the form the worker writes: a summary of the lines "m = <m>", "minimum =
<Z>/<N>" (or maximum) and "CPU-Zeit = <seconds>.<three digits>", a table of
n x n numbers; numbers plain decimal digits within 32 bits, the m of a
summary that of its name, white space between them, a denominator 0 only
under a numerator 0. A mutant
that still has the form but other values (a digit turned into another) says
nothing a reader could notice; it is drawn again.

    ausgabe_fuzz.py AUSGABE WORKERVERZEICHNIS [ANZAHL]
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

SAAT = 14
ZEITGRENZE = 20  # seconds per run

AUSGABE = os.path.abspath(sys.argv[1])
WORKER = sys.argv[2]
ANZAHL = int(sys.argv[3]) if len(sys.argv) > 3 else 300

# The files mutated: (directory, kind, m); each with its summary and tables.
GRUPPEN = [("daten", "e.min", 8), ("daten", "e.max", 10), ("daten", "ve.min", 11),
           ("daten", "ve.max", 14), ("daten", "e.min", 25),
           ("daten.schnell", "e.min", 10), ("daten.schnell", "e.max", 13),
           ("daten.schnell", "ve.min", 16), ("daten.schnell", "ve.max", 20),
           ("daten.schnell", "ve.min", 7)]

# Reports: option (%s is the family letter(s) e or ve, %m min or max), what
# it reads (S summary, T tables), its arguments for m.
BERICHTE = [("-r%s%m", "ST", "{m} {m}"), ("-b%s%m", "ST", "{m} {m}"),
            ("-bl%s%m", "ST", "{m} {m} 12"), ("-a%s%m_z", "ST", "{m}"),
            ("-a%s%m_g", "ST", "{m}"), ("-pa", "ST", "{m} {m}"), ("-u", "T", "{m} {m}"),
            ("-a2%s", "T", "{m} {m}"), ("-z%s", "S", "{m} {m}"), ("-s%s", "S", "{m} {m}"),
            ("-ps", "S", "5 {m}"), ("-l", "S", "{m} {m}"), ("-%s", "ST", "{m}"),
            ("-nnb%smin", "ST", "{m} {m}"), ("-gnnb%smin", "ST", "5 {m}"),
            ("-hyp3", "S", "5 30"), ("-hyp7", "S", "5 30"), ("-sa", "S", "5 30 1")]


def berichte(art, teil, m):
    """The reports (argument lists) that read the file of kind art, part teil
    (S or T) for m."""
    familie, sinn = art.split(".")
    liste = []
    for wort, liest, argumente in BERICHTE:
        if teil not in liest:
            continue
        if "nnb" in wort and sinn != "min":
            continue
        if wort == "-hyp3" and (art not in ("e.min", "ve.min") or m % 2 or m in (8, 16)):
            continue
        if wort == "-hyp7" and (sinn != "max" or m % 6 not in (1, 5)):
            continue
        wort = wort.replace("%s", "e" if familie == "e" else "ve").replace("%m", sinn)
        liste.append([wort] + argumente.format(m=m).split())
    return liste


# --- the form the worker writes ---------------------------------------------

ZUSAMMENFASSUNG = re.compile(
    rb"m\s*=\s*(\d+)\s+(minimum|maximum)\s*=\s*(\d+)/(\d+)\s+CPU-Zeit\s*=\s*(\d+)\.(\d{3})\s*")


def zusammenfassung_werte(daten, art, m_name):
    """The values of a well-formed summary of m_name, or None."""
    treffer = ZUSAMMENFASSUNG.fullmatch(daten)
    if not treffer or treffer.group(2).decode() != ("minimum" if "min" in art else "maximum"):
        return None
    m, Z, N, s, t = (int(treffer.group(k)) for k in (1, 3, 4, 5, 6))
    if m != m_name or Z > 2**32 - 1 or N > 2**32 - 1 or s > 999999999999 or (N == 0 and Z != 0):
        return None
    return (m, Z, N, s, t)


def tabellenwerte(daten):
    """The numbers of a table, or None when a token is no plain 32-bit number."""
    werte = []
    for wort in daten.split():
        if not wort.isdigit() or int(wort) > 2**32 - 1:
            return None
        werte.append(int(wort))
    return werte


def klasse(teil, daten, original, partner, m, art, bericht):
    """'gleich' (the form, the original's values), 'anders' (the form, other
    values), 'kurz' (a table that ends early, otherwise in form) or
    'kaputt'."""
    n = m // 2
    if teil == "S":
        werte = zusammenfassung_werte(daten, art, m)
        if werte is not None:
            return "gleich" if werte == zusammenfassung_werte(original, art, m) else "anders"
        return "kaputt"
    werte = tabellenwerte(daten)
    if werte is None or len(werte) > n * n:
        return "kaputt"
    # A denominator 0 only under a numerator 0 (-u judges the diagonal itself).
    Z, N = (werte, partner) if teil == "Z" else (partner, werte)
    for k in range(min(len(Z), len(N))):
        if N[k] == 0 and Z[k] != 0 and not (bericht[0] == "-u" and k // n == k % n):
            return "kaputt"
    if len(werte) < n * n:
        return "kurz"
    return "gleich" if werte == tabellenwerte(original) else "anders"


# --- mutations ----------------------------------------------------------------

def mutieren(daten, zufall):
    """A mutant of daten and a short description of it."""
    zeilen = daten.split(b"\n")
    art = zufall.randrange(8)
    if art == 0 and daten:
        i = zufall.randrange(len(daten))
        b = zufall.randrange(8)
        return daten[:i] + bytes([daten[i] ^ (1 << b)]) + daten[i + 1:], f"Bit {b} von Byte {i}"
    if art == 1:
        i = zufall.randrange(len(daten) + 1)
        return daten[:i], f"nach {i} Bytes abgeschnitten"
    if art == 2:
        i = zufall.randrange(len(zeilen))
        return b"\n".join(zeilen[:i] + zeilen[i + 1:]), f"Zeile {i + 1} geloescht"
    if art == 3:
        i = zufall.randrange(len(zeilen))
        return b"\n".join(zeilen[:i + 1] + zeilen[i:]), f"Zeile {i + 1} verdoppelt"
    if art == 4:
        i = zufall.randrange(len(zeilen) + 1)
        neu = zufall.choice([b"1\t2", b"0", b"7", zufall.choice(zeilen)])
        return b"\n".join(zeilen[:i] + [neu] + zeilen[i:]), f"Zeile {neu!r} vor Zeile {i + 1}"
    if art in (5, 6):
        zahlen = list(re.finditer(rb"\d+", daten))
        if zahlen:
            z = zufall.choice(zahlen)
            neu = zufall.choice([b"0", b"-0", b"-" + z.group(), b"+" + z.group(), b"99999999999",
                                 b"4294967296", b"4294967295", b"18446744073709551616",
                                 b"-18446744073709551615", z.group() + b"x", b"0" + z.group()])
            return (daten[:z.start()] + neu + daten[z.end():],
                    f"Zahl {z.group().decode()} an {z.start()} durch {neu.decode()}")
    if art == 7 and daten:
        i = zufall.randrange(len(daten))
        neu = zufall.choice([b"x", b"-", b"+", b".", b"/", b",", b":", b" ", b"\t", b"\n", b"\0",
                             b"\xe4", b"\r", b""])
        return daten[:i] + neu + daten[i + 1:], f"Byte {i} durch {neu!r}"
    return b"", "geleert"


# --- runs ---------------------------------------------------------------------

def lauf(verzeichnis, argumente, mit_lecksuche):
    """stdout, stderr and status of one run (status None after the time limit)."""
    umgebung = dict(os.environ)
    if not mit_lecksuche:
        # The reference runs need no leak check, which takes most of the time
        # of a run in the sanitizer build.
        umgebung["ASAN_OPTIONS"] = "detect_leaks=0"
    try:
        p = subprocess.run([AUSGABE] + argumente, cwd=verzeichnis, capture_output=True,
                           timeout=ZEITGRENZE, env=umgebung)
        return p.stdout, p.stderr, p.returncode
    except subprocess.TimeoutExpired:
        return b"", b"", None


def main():
    zufall = random.Random(SAAT)
    arbeit = tempfile.mkdtemp()
    try:
        return pruefen(zufall, arbeit)
    finally:
        shutil.rmtree(arbeit)


def pruefen(zufall, arbeit):
    for ordner in ("daten", "daten.schnell"):
        shutil.copytree(os.path.join(WORKER, ordner), os.path.join(arbeit, ordner))
    referenz = {}

    def mit_datei(ordner, datei, inhalt, argumente, mit_lecksuche):
        """A run with datei replaced by inhalt (removed when inhalt is None),
        the file restored afterwards."""
        pfad = os.path.join(arbeit, ordner, datei)
        original = open(pfad, "rb").read()
        try:
            if inhalt is None:
                os.remove(pfad)
            else:
                open(pfad, "wb").write(inhalt)
            return lauf(os.path.join(arbeit, ordner), argumente, mit_lecksuche)
        finally:
            open(pfad, "wb").write(original)

    def referenzlauf(ordner, argumente, datei=None, inhalt=None):
        """A run on the unmutated files, or with datei removed (inhalt None)
        or replaced by inhalt; cached."""
        schluessel = (ordner, tuple(argumente), datei, inhalt)
        if schluessel not in referenz:
            if datei is None:
                referenz[schluessel] = lauf(os.path.join(arbeit, ordner), argumente, False)
            else:
                referenz[schluessel] = mit_datei(ordner, datei, inhalt, argumente, False)
        return referenz[schluessel]

    zaehler = {"a": 0, "b": 0, "c": 0}
    fehler = 0
    for nummer in range(ANZAHL):
        ordner, art, m = GRUPPEN[nummer % len(GRUPPEN)]
        teil = "SZN"[(nummer // len(GRUPPEN)) % 3]
        name = f"{art}.{m}." + {"S": "txt", "Z": "Z.txt", "N": "N.txt"}[teil]
        partnername = f"{art}.{m}." + {"S": "txt", "Z": "N.txt", "N": "Z.txt"}[teil]
        vorlage = os.path.join(arbeit, ordner)
        original = open(os.path.join(vorlage, name), "rb").read()
        partner = tabellenwerte(open(os.path.join(vorlage, partnername), "rb").read())
        bericht = zufall.choice(berichte(art, "S" if teil == "S" else "T", m))
        for _ in range(100):
            mutant, wie = mutieren(original, zufall)
            k = klasse(teil, mutant, original, partner, m, art, bericht)
            if mutant != original and k != "anders":
                break
        else:
            continue

        aus, err, status = mit_datei(ordner, name, mutant, bericht, True)
        ursprung = referenzlauf(ordner, bericht)
        listing = bericht[0] in ("-e", "-ve")
        ergebnis = None
        if status is not None and (aus, err, status) == ursprung:
            ergebnis = "a"
        elif k == "kurz" and bericht[0] == "-u":
            leer = referenzlauf(ordner, bericht, name, b"")
            if (aus, status) == leer[:1] + leer[2:] and err.startswith(f"ausgabe: {name}: ".encode()):
                ergebnis = "c"
        elif k in ("kaputt", "kurz"):
            fehlt = referenzlauf(ordner, bericht, name, b"" if bericht[0] == "-u" else None)
            zeilen = err.decode("latin-1").splitlines()
            # "ausgabe: NAME: ..." or, for a cell of both tables, "ausgabe:
            # NAME_Z, NAME_N: ..."
            genannt = [z.split(": ")[1].split(", ") for z in zeilen if z.startswith("ausgabe: ")]
            if (status == (1 if listing else 0) and aus == fehlt[0] and zeilen and
                    len(genannt) == len(zeilen) and all(name in g for g in genannt)):
                ergebnis = "b"
        if ergebnis is None:
            fehler += 1
            print(f"FEHLER Mutante {nummer}: {ordner}/{name}, {wie} ({k}), "
                  f"ausgabe {' '.join(bericht)}: Status {status}")
            print("  stderr: " + err.decode("latin-1")[:300].replace("\n", " | "))
            if k == "gleich":
                print("  (die Mutante hat die Form und die Werte der Datei)")
        else:
            zaehler[ergebnis] += 1
    print(f"ausgabe_fuzz: Saat {SAAT}, {sum(zaehler.values()) + fehler} Mutanten; "
          f"wie unveraendert {zaehler['a']}, Form der fehlenden Datei mit Meldung {zaehler['b']}, "
          f"-u kurz {zaehler['c']}, Fehler {fehler}")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())

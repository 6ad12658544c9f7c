#include "lesen.h"

#include <cln/integer_io.h>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

static const char* const stamm[4] = {"e.min", "e.max", "ve.min", "ve.max"};

int ergebnisart_minimum(ergebnisart art)
{
    return art == E_MIN || art == VE_MIN;
}

void dateiname_bilden(char* dateiname, ergebnisart art, int m, dateiteil teil)
{
    const char* endung =
        teil == ZAEHLERTABELLE ? ".Z.txt" : teil == NENNERTABELLE ? ".N.txt" : ".txt";
    snprintf(dateiname, DATEINAME_GROESSE, "%s.%d%s", stamm[art], m, endung);
}

void dateinamen_anlegen(char** dateiname, int anzahl)
{
    static const char* const bedingung[6] = {
        "dateiname1 != NULL", "dateiname2 != NULL", "dateiname3 != NULL",
        "dateiname4 != NULL", "dateiname5 != NULL", "dateiname6 != NULL"};
    ZUSICHERUNG(anzahl <= 6);
    for (int k = 0; k < anzahl; k++) {
        dateiname[k] = (char*)malloc(DATEINAME_GROESSE);
        if (dateiname[k] == NULL)
            zusicherung_fehlgeschlagen(__FILE__, __LINE__, bedingung[k]);
    }
}

void dateinamen_freigeben(char** dateiname, int anzahl)
{
    for (int k = 0; k < anzahl; k++) free(dateiname[k]);
}

// A file that does not have the form the worker writes: the message names
// the file and what is wrong. An optional file is then treated as missing by
// the report; a required one ends the program with status 1, what was
// printed so far staying on standard output (_Exit, not exit: the report's
// buffers are still taken and a leak check at exit would count them).
// Standard output is flushed first, so that the message stands after the
// lines printed before it.
static void formfehler(const char* dateiname, const char* text, int pflicht)
{
    fflush(stdout);
    fprintf(stderr, "ausgabe: %s: %s\n", dateiname, text);
    fflush(stderr);
    if (pflicht) _Exit(1);
}

static void endtest(FILE* datei, const char* bedingung)
{
    if (feof(datei)) zusicherung_fehlgeschlagen(__FILE__, __LINE__, bedingung);
}

[[noreturn]] static void kurze_tabelle(const char* bedingung)
{
    zusicherung_fehlgeschlagen(__FILE__, __LINE__, bedingung);
}

// ---------------------------------------------------------------------------
// The form the worker writes, checked character by character before the
// reports read a file with fscanf: numbers are plain decimal digits (no
// sign), white space is what fscanf skips (blank, tab, newline, carriage
// return, vertical tab, form feed).

// Skips white space; returns how much was skipped.
static int leerraum(FILE* f)
{
    int anzahl = 0, c;
    while ((c = getc(f)) != EOF && isspace(c)) anzahl++;
    if (c != EOF) ungetc(c, f);
    return anzahl;
}

// Whether the file goes on with exactly the characters of text.
static int text_folgt(FILE* f, const char* text)
{
    for (; *text != '\0'; text++)
        if (getc(f) != (unsigned char)*text) return 0;
    return 1;
}

// Whether the file has ended.
static int am_ende(FILE* f)
{
    const int c = getc(f);
    if (c == EOF) return 1;
    ungetc(c, f);
    return 0;
}

// Whether the next character ends a value: white space or the end.
static int wertende(FILE* f)
{
    const int c = getc(f);
    if (c == EOF) return 1;
    ungetc(c, f);
    return isspace(c);
}

enum zahlform { KEINE_ZAHL, ZAHL, ZAHL_ZU_GROSS };

// A run of decimal digits into *wert; ZAHL_ZU_GROSS when it exceeds grenze
// (the digits are read all the same). *ziffern receives their number. The
// character after the digits is left unread.
static zahlform zahl_lesen(FILE* f, uint64_t grenze, uint64_t* wert, int* ziffern)
{
    uint64_t w = 0;
    int anzahl = 0, zu_gross = 0, c;
    while ((c = getc(f)) != EOF && isdigit(c)) {
        const unsigned ziffer = (unsigned)(c - '0');
        if (!zu_gross && w > (grenze - ziffer) / 10) zu_gross = 1;
        if (!zu_gross) w = 10 * w + ziffer;
        anzahl++;
    }
    if (c != EOF) ungetc(c, f);
    *wert = w;
    *ziffern = anzahl;
    if (anzahl == 0) return KEINE_ZAHL;
    return zu_gross ? ZAHL_ZU_GROSS : ZAHL;
}

// The start of a summary line: the word, white space, "=", white space.
static int zeilenanfang(FILE* f, const char* wort)
{
    if (!text_folgt(f, wort)) return 0;
    leerraum(f);
    if (!text_folgt(f, "=")) return 0;
    leerraum(f);
    return 1;
}

// The largest CPU-Zeit whose thousandths a double still holds exactly enough
// to print them as stored.
static const uint64_t SEKUNDEN_HOECHSTENS = 999999999999ULL;

// Checks the summary f from its start against the three lines the worker
// writes, "m = <m>", "minimum = <Z>/<N>" (or maximum) and "CPU-Zeit =
// <seconds>.<three digits>", white space between the lines, and fills z.
// Returns NULL, or the text of what is wrong.
static const char* zusammenfassung_form(FILE* f, int minimum, zusammenfassung* z)
{
    uint64_t m, Z, N, s, t;
    int ziffern;
    const char* zeile1 = "Zeile 1 ist nicht \"m = <m>\"";
    if (!zeilenanfang(f, "m")) return zeile1;
    const zahlform fm = zahl_lesen(f, INT_MAX, &m, &ziffern);
    if (fm == ZAHL_ZU_GROSS) return "m ausserhalb von 0 .. 2147483647 in Zeile 1";
    if (fm != ZAHL || leerraum(f) == 0) return zeile1;

    const char* zeile2 = minimum ? "Zeile 2 ist nicht \"minimum = <Zaehler>/<Nenner>\""
                                 : "Zeile 2 ist nicht \"maximum = <Zaehler>/<Nenner>\"";
    const char* zu_gross = "Wert ausserhalb von 0 .. 4294967295 in Zeile 2";
    if (!zeilenanfang(f, minimum ? "minimum" : "maximum")) return zeile2;
    const zahlform fZ = zahl_lesen(f, UINT32_MAX, &Z, &ziffern);
    if (fZ == ZAHL_ZU_GROSS) return zu_gross;
    if (fZ != ZAHL || !text_folgt(f, "/")) return zeile2;
    const zahlform fN = zahl_lesen(f, UINT32_MAX, &N, &ziffern);
    if (fN == ZAHL_ZU_GROSS) return zu_gross;
    if (fN != ZAHL || !wertende(f)) return zeile2;
    if (N == 0 && Z != 0) return "Nenner 0 unter einem Zaehler ungleich 0 in Zeile 2";

    leerraum(f);
    if (am_ende(f)) return "Zeile 3 fehlt";
    const char* zeile3 = "Zeile 3 ist nicht \"CPU-Zeit = <Sekunden>.<drei Ziffern>\"";
    if (!zeilenanfang(f, "CPU-Zeit")) return zeile3;
    const zahlform fs = zahl_lesen(f, SEKUNDEN_HOECHSTENS, &s, &ziffern);
    if (fs == ZAHL_ZU_GROSS) return "CPU-Zeit ausserhalb von 0 .. 999999999999.999 in Zeile 3";
    if (fs != ZAHL || !text_folgt(f, ".")) return zeile3;
    if (zahl_lesen(f, 999, &t, &ziffern) != ZAHL || ziffern != 3) return zeile3;
    leerraum(f);
    if (!am_ende(f)) return "Text nach Zeile 3";

    z->m = (int)m;
    z->Z = (uint32_t)Z;
    z->N = (uint32_t)N;
    z->sekunden = (long)s;
    z->tausendstel = (long)t;
    z->zeit = (double)s + (double)t / 1000.0;
    return NULL;
}

// The end tests of a summary where the reports place them, on the text as
// fscanf reads it: a summary that ends right after its first line (or,
// where the report tests there, after its second) stops the program. Only
// lines that match lead on to the next test.
static void zusammenfassung_endtests(FILE* f, int minimum, const char* endtext, int flags)
{
    // m is read as a long so that a number beyond int cannot overflow the
    // conversion; such an m does not match.
    long m = 0;
    const int m_passt = fscanf(f, "m = %ld\n", &m) == 1 && m >= INT_MIN && m <= INT_MAX;
    endtest(f, endtext);
    if (!m_passt || !(flags & ENDTEST_NACH_SCHRANKE)) return;
    unsigned long Z = 0, N = 0;
    if (fscanf(f, minimum ? "minimum = %lu/%lu\n" : "maximum = %lu/%lu\n", &Z, &N) == 2)
        endtest(f, endtext);
}

int zusammenfassung_lesen(const char* dateiname, int minimum,
                          const char* endtext, int flags, zusammenfassung* z)
{
    memset(z, 0, sizeof *z);
    FILE* ausgabefile = fopen(dateiname, "rt");
    if (flags & PFLICHT) ZUSICHERUNG(ausgabefile != NULL);
    if (ausgabefile == NULL) return 0;
    // A summary of the form ends after its third line, so the end tests can
    // stop the program only on one without it.
    const char* fehler = zusammenfassung_form(ausgabefile, minimum, z);
    if (fehler != NULL) {
        rewind(ausgabefile);
        zusammenfassung_endtests(ausgabefile, minimum, endtext, flags);
    }
    fclose(ausgabefile);
    if (fehler == NULL) return 1;
    memset(z, 0, sizeof *z);
    formfehler(dateiname, fehler, flags & PFLICHT);
    return 0;
}

// The next value of one table for the check: 1 when a value was read into
// *wert, 0 at the end of the file, -1 when what stands there is no value of
// the form (text then says what and where; stelle counts the values of the
// file from 0).
static int tabellenwert(FILE* f, int64_t stelle, int64_t n, uint32_t* wert, char* text,
                        size_t groesse)
{
    leerraum(f);
    if (am_ende(f)) return 0;
    uint64_t w;
    int ziffern;
    const zahlform form = zahl_lesen(f, UINT32_MAX, &w, &ziffern);
    if (form == ZAHL && wertende(f)) {
        *wert = (uint32_t)w;
        return 1;
    }
    const int64_t breite = n > 0 ? n : 1;
    snprintf(text, groesse, "Zeile %lld, Spalte %lld: %s", (long long)(stelle / breite + 1),
             (long long)(stelle % breite + 1),
             form == ZAHL_ZU_GROSS && wertende(f) ? "Wert ausserhalb von 0 .. 4294967295"
                                                  : "kein Wert aus Dezimalziffern");
    return -1;
}

int tabellen_form_pruefen(tabellenleser* t, int pflicht)
{
    const int64_t n = t->n, werte = n * n;
    char text[160], beide[2 * DATEINAME_GROESSE + 2];
    const char* datei = NULL;
    int64_t anzahlZ = 0, anzahlN = 0;
    int endeZ = 0, endeN = 0;
    // Both tables value by value in step, so that the numerator and the
    // denominator of a cell are compared; once one table has ended, the
    // other is read to its end alone.
    while (datei == NULL && !(endeZ && endeN)) {
        uint32_t Z = 0, N = 0;
        int hatZ = 0, hatN = 0;
        if (!endeZ) {
            const int r = tabellenwert(t->dateiZ, anzahlZ, n, &Z, text, sizeof text);
            if (r < 0) datei = t->nameZ;
            endeZ = r == 0;
            hatZ = r > 0;
        }
        if (datei == NULL && !endeN) {
            const int r = tabellenwert(t->dateiN, anzahlN, n, &N, text, sizeof text);
            if (r < 0) datei = t->nameN;
            endeN = r == 0;
            hatN = r > 0;
        }
        if (datei != NULL) break;
        anzahlZ += hatZ;
        anzahlN += hatN;
        if (anzahlZ > werte || anzahlN > werte) {
            snprintf(text, sizeof text, "mehr als %lld x %lld Werte", (long long)n, (long long)n);
            datei = anzahlZ > werte ? t->nameZ : t->nameN;
        } else if (hatZ && hatN && N == 0 && Z != 0) {
            // A denominator 0 belongs only under a numerator 0 (a cell
            // without value). The verification report judges the diagonal
            // itself: there such a cell is its verdict 2.
            const int64_t k = anzahlN - 1;
            if (t->variante != GEZAEHLT || k / n != k % n) {
                snprintf(text, sizeof text, "Zeile %lld, Spalte %lld: Nenner 0 unter Zaehler %u",
                         (long long)(k / n + 1), (long long)(k % n + 1), Z);
                snprintf(beide, sizeof beide, "%s, %s", t->nameZ, t->nameN);
                datei = beide;
            }
        }
    }
    rewind(t->dateiZ);
    rewind(t->dateiN);
    if (datei == NULL) return 1;
    formfehler(datei, text, pflicht);
    return 0;
}

int tabellen_oeffnen(tabellenleser* t, const char* nameZ, const char* nameN,
                     int n, endtestvariante variante, const char* endtestZ,
                     const char* endtestN, int pflicht)
{
    memset(t, 0, sizeof *t);
    t->nameZ = nameZ;
    t->nameN = nameN;
    t->n = n;
    t->variante = variante;
    t->endtestZ = endtestZ;
    t->endtestN = endtestN;
    FILE* ausgabefileZ = fopen(nameZ, "rt");
    if (pflicht) ZUSICHERUNG(ausgabefileZ != NULL);
    if (ausgabefileZ == NULL) return 0;
    FILE* ausgabefileN = fopen(nameN, "rt");
    if (pflicht) ZUSICHERUNG(ausgabefileN != NULL);
    if (ausgabefileN == NULL) {
        fclose(ausgabefileZ);
        return 0;
    }
    t->dateiZ = ausgabefileZ;
    t->dateiN = ausgabefileN;
    if (pflicht || tabellen_form_pruefen(t, 0)) return 1;
    // In the counted variant a table without the form is present and reads
    // as a table that ends at once (verdict 1); elsewhere it is missing.
    if (variante == GEZAEHLT) {
        t->kurz = 1;
        return 1;
    }
    tabellen_schliessen(t);
    return 0;
}

void tabellen_schliessen(tabellenleser* t)
{
    if (t->dateiN != NULL) fclose(t->dateiN);
    if (t->dateiZ != NULL) fclose(t->dateiZ);
    t->dateiN = NULL;
    t->dateiZ = NULL;
}

// One value of one table. form is "%lu\t", "%lu\n" or "%lu". Returns 0 when
// the value did not match (the caller treats the table as short).
static int wert_lesen(FILE* datei, const char* form, uint32_t* wert)
{
    unsigned long w = 0;
    *wert = 0;
    if (fscanf(datei, form, &w) != 1) return 0;
    *wert = (uint32_t)w;
    return 1;
}

int tabellen_zelle(tabellenleser* t, uint32_t* Z, uint32_t* N)
{
    *Z = 0;
    *N = 0;
    if (t->kurz || t->n <= 0) return 0;
    const int64_t n = t->n;
    const int64_t i = t->zelle / n, j = t->zelle % n;
    const bool zeilenende = j == n - 1;
    const bool letzter = zeilenende && i == n - 1;
    const char* form = zeilenende ? "%lu\n" : "%lu\t";
    if (letzter && (t->variante == NACH_JEDEM_WERT || t->variante == VOR_JEDEM_WERT ||
                    t->variante == GEZAEHLT))
        form = "%lu";
    t->zelle++;

    // A value that does not match is a short table: the end test of that
    // table fails whether or not its end was reached.
    switch (t->variante) {
    case NACH_JEDEM_WERT:
        if (!wert_lesen(t->dateiZ, form, Z)) kurze_tabelle(t->endtestZ);
        endtest(t->dateiZ, t->endtestZ);
        if (!wert_lesen(t->dateiN, form, N)) kurze_tabelle(t->endtestN);
        endtest(t->dateiN, t->endtestN);
        return 1;
    case PRO_ZEILE:
        if (j == 0) {
            endtest(t->dateiZ, t->endtestZ);
            endtest(t->dateiN, t->endtestN);
        }
        if (!wert_lesen(t->dateiZ, form, Z)) kurze_tabelle(t->endtestZ);
        if (!zeilenende) endtest(t->dateiZ, t->endtestZ);
        if (!wert_lesen(t->dateiN, form, N)) kurze_tabelle(t->endtestN);
        if (!zeilenende) endtest(t->dateiN, t->endtestN);
        return 1;
    case VOR_JEDEM_WERT:
        endtest(t->dateiZ, t->endtestZ);
        if (!wert_lesen(t->dateiZ, form, Z)) kurze_tabelle(t->endtestZ);
        endtest(t->dateiN, t->endtestN);
        if (!wert_lesen(t->dateiN, form, N)) kurze_tabelle(t->endtestN);
        return 1;
    case GEZAEHLT:
        if (feof(t->dateiZ) || !wert_lesen(t->dateiZ, form, Z) ||
            feof(t->dateiN) || !wert_lesen(t->dateiN, form, N)) {
            t->kurz = 1;
            *Z = 0;
            *N = 0;
            return 0;
        }
        return 1;
    }
    return 0;
}

int tabellen_ganz_lesen(tabellenleser* t, cl_I** eckenZ, cl_I** eckenN)
{
    for (int i = 0; i < t->n; i++)
        for (int j = 0; j < t->n; j++) {
            uint32_t Z, N;
            if (!tabellen_zelle(t, &Z, &N)) return 0;
            eckenZ[i][j] = cl_I((unsigned long)Z);
            eckenN[i][j] = cl_I((unsigned long)N);
        }
    return 1;
}

void wert_drucken(uint32_t Z, uint32_t N, const char* trenner)
{
    if (N == 1)
        printf("%u%s", Z, trenner);
    else
        printf("%u/%u%s", Z, N, trenner);
}

void wert_drucken_latex(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("%u", Z);
    else
        printf("$\\frac{%u}{%u}$", Z, N);
}

void wert_drucken_plot(uint32_t Z, uint32_t N)
{
    if (N == 1)
        printf("%1.14f", (double)Z);
    else
        printf("%1.14f", (double)Z / (double)N);
}

void schrankenzeile_drucken(int m, char* const* dateiname, schrankenform form)
{
    static const ergebnisart arten[4] = {E_MIN, E_MAX, VE_MIN, VE_MAX};
    static const char* const endtests[4] = {"!feof(file1)", "!feof(file2)",
                                            "!feof(file3)", "!feof(file4)"};
    zusammenfassung z[4];
    int vorhanden[4];
    for (int k = 0; k < 4; k++) {
        dateiname_bilden(dateiname[k], arten[k], m, ZUSAMMENFASSUNG);
        vorhanden[k] = zusammenfassung_lesen(dateiname[k], ergebnisart_minimum(arten[k]),
                                             endtests[k], 0, &z[k]);
    }
    printf("%d", m);
    for (int k = 0; k < 4; k++) {
        printf(form == SCHRANKEN_LATEX ? "\t&" : "\t");
        if (!vorhanden[k]) continue;
        if (form == SCHRANKEN_LATEX)
            wert_drucken_latex(z[k].Z, z[k].N);
        else if (form == SCHRANKEN_PLOT)
            wert_drucken_plot(z[k].Z, z[k].N);
        else
            wert_drucken(z[k].Z, z[k].N, "");
    }
    printf(form == SCHRANKEN_LATEX ? "\t\\\\ \\hline\n" : "\n");
}

void clwert_drucken(const cl_I& Z, const cl_I& N, int latex)
{
    if (N == 1)
        printf("%s", dezimaltext(Z).c_str());
    else if (latex)
        printf("\\frac{%s}{%s}", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
    else
        printf("%s/%s", dezimaltext(Z).c_str(), dezimaltext(N).c_str());
}

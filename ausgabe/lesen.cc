#include "lesen.h"

#include <cln/integer_io.h>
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

// A file whose content the reports cannot use: the message names the file,
// and the program ends with status 1. What was printed so far stays on
// standard output. _Exit, not exit: the report's buffers are still taken and
// a leak check at exit would count them.
[[noreturn]] static void lesefehler(const char* dateiname, const char* text,
                                    const char* wert)
{
    fflush(stdout);
    if (wert != NULL)
        fprintf(stderr, "ausgabe: %s: %s%s\n", dateiname, text, wert);
    else
        fprintf(stderr, "ausgabe: %s: %s\n", dateiname, text);
    fflush(stderr);
    _Exit(1);
}

// A numerator or denominator read with "%lu" into unsigned long (64 bits
// here) must fit the 32 bits of the format the worker writes. "%lu" also
// takes a minus sign and wraps the number around, which lands in the upper
// half of unsigned long; a number beyond unsigned long reads as ULONG_MAX.
static uint32_t wert_pruefen(unsigned long wert, const char* dateiname)
{
    if (wert > 4294967295UL) {
        char text[32];
        if (wert >= ULONG_MAX / 2)
            snprintf(text, sizeof text, "%s", "(zu gross oder negativ)");
        else
            snprintf(text, sizeof text, "%lu", wert);
        lesefehler(dateiname, "Wert ausserhalb von 0 .. 4294967295: ", text);
    }
    return (uint32_t)wert;
}

static void endtest(FILE* datei, const char* bedingung)
{
    if (feof(datei)) zusicherung_fehlgeschlagen(__FILE__, __LINE__, bedingung);
}

[[noreturn]] static void kurze_tabelle(const char* bedingung)
{
    zusicherung_fehlgeschlagen(__FILE__, __LINE__, bedingung);
}

int zusammenfassung_lesen(const char* dateiname, int minimum,
                          const char* endtext, int flags, zusammenfassung* z)
{
    memset(z, 0, sizeof *z);
    FILE* ausgabefile = fopen(dateiname, "rt");
    if (flags & PFLICHT) ZUSICHERUNG(ausgabefile != NULL);
    if (ausgabefile == NULL) return 0;

    int passt = 1;
    if (flags & ENDTEST_VOR_M) endtest(ausgabefile, endtext);
    // m is read as a long so that a number beyond int cannot overflow the
    // conversion; such an m does not match.
    long m = 0;
    if (fscanf(ausgabefile, "m = %ld\n", &m) != 1 || m < INT_MIN || m > INT_MAX)
        passt = 0;
    // The end of the file right after the first line is a truncated summary:
    // the end test comes before the match is judged.
    endtest(ausgabefile, endtext);
    unsigned long Z = 0, N = 0;
    if (passt) {
        const char* form = minimum ? "minimum = %lu/%lu\n" : "maximum = %lu/%lu\n";
        if (fscanf(ausgabefile, form, &Z, &N) != 2) passt = 0;
    }
    if (passt && (flags & ENDTEST_NACH_SCHRANKE)) endtest(ausgabefile, endtext);
    long s = 0, t = 0;
    if (passt && (flags & MIT_ZEIT)) {
        if (fscanf(ausgabefile, "CPU-Zeit = %ld.%ld\n", &s, &t) != 2) passt = 0;
    }
    fclose(ausgabefile);

    if (!passt) {
        if (flags & PFLICHT)
            lesefehler(dateiname, "Zusammenfassung nicht im erwarteten Format", NULL);
        return 0;
    }
    z->m = (int)m;
    z->Z = wert_pruefen(Z, dateiname);
    z->N = wert_pruefen(N, dateiname);
    z->sekunden = s;
    z->tausendstel = t;
    z->zeit = s + t / 1000.0;
    return 1;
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
    return 1;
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
static int wert_lesen(FILE* datei, const char* form, const char* name, uint32_t* wert)
{
    unsigned long w = 0;
    *wert = 0;
    if (fscanf(datei, form, &w) != 1) return 0;
    *wert = wert_pruefen(w, name);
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
        if (!wert_lesen(t->dateiZ, form, t->nameZ, Z)) kurze_tabelle(t->endtestZ);
        endtest(t->dateiZ, t->endtestZ);
        if (!wert_lesen(t->dateiN, form, t->nameN, N)) kurze_tabelle(t->endtestN);
        endtest(t->dateiN, t->endtestN);
        return 1;
    case PRO_ZEILE:
        if (j == 0) {
            endtest(t->dateiZ, t->endtestZ);
            endtest(t->dateiN, t->endtestN);
        }
        if (!wert_lesen(t->dateiZ, form, t->nameZ, Z)) kurze_tabelle(t->endtestZ);
        if (!zeilenende) endtest(t->dateiZ, t->endtestZ);
        if (!wert_lesen(t->dateiN, form, t->nameN, N)) kurze_tabelle(t->endtestN);
        if (!zeilenende) endtest(t->dateiN, t->endtestN);
        return 1;
    case VOR_JEDEM_WERT:
        endtest(t->dateiZ, t->endtestZ);
        if (!wert_lesen(t->dateiZ, form, t->nameZ, Z)) kurze_tabelle(t->endtestZ);
        endtest(t->dateiN, t->endtestN);
        if (!wert_lesen(t->dateiN, form, t->nameN, N)) kurze_tabelle(t->endtestN);
        return 1;
    case GEZAEHLT:
        if (feof(t->dateiZ) || !wert_lesen(t->dateiZ, form, t->nameZ, Z) ||
            feof(t->dateiN) || !wert_lesen(t->dateiN, form, t->nameN, N)) {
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

#include "ergebnisdateien_intern.h"

// The cell k of an n x n table as its row and column, from 1.
static void zelle(int64_t k, int64_t n, lesefehler* f)
{
    f->zeile = k / n + 1;
    f->spalte = k % n + 1;
}

enum tabellenform { TABELLE_GUT, TABELLE_KURZ, TABELLE_FALSCH };

// The values of one table into *werte, n x n of them when it has the form;
// otherwise *f says what is wrong: TABELLE_KURZ for a table that merely ends
// early (*werte then holds the values it has).
static tabellenform tabelle_zerlegen(const std::string& text, int64_t n,
                                     std::vector<uint32_t>* werte, lesefehler* f)
{
    const int64_t anzahl = n * n;
    textstelle s = {&text, 0, 1, 1};
    werte->clear();
    for (;;) {
        leerraum_lesen(&s);
        if (s.pos >= text.size()) break;
        const int64_t k = (int64_t)werte->size();
        uint64_t w;
        int ziffern;
        const zahlform form = zahl_lesen(&s, UINT32_MAX, &w, &ziffern);
        const int ende = wertende(&s);
        if (form != ZAHL || !ende) {
            zelle(k, n, f);
            f->text = form == ZAHL_ZU_GROSS && ende ? "Wert ausserhalb von 0 .. 4294967295"
                                                    : "kein Wert aus Dezimalziffern";
            return TABELLE_FALSCH;
        }
        if (k == anzahl) {
            zelle(k, n, f);
            f->text = "mehr als " + std::to_string(n) + " x " + std::to_string(n) + " Werte";
            return TABELLE_FALSCH;
        }
        werte->push_back((uint32_t)w);
    }
    if ((int64_t)werte->size() == anzahl) return TABELLE_GUT;
    zelle((int64_t)werte->size(), n, f);
    f->text = "Datei endet vor " + std::to_string(n) + " x " + std::to_string(n) + " Werten";
    return TABELLE_KURZ;
}

lesestand tabellen_lesen(const std::string& verzeichnis, ergebnisart art, int m,
                         int diagonale_frei, tabellenpaar* t, lesefehler* f)
{
    const int64_t n = m / 2;
    t->n = (int)n;
    t->Z.clear();
    t->N.clear();
    const std::string nameZ = ergebnisdateiname(verzeichnis, art, m, ZAEHLERTABELLE);
    const std::string nameN = ergebnisdateiname(verzeichnis, art, m, NENNERTABELLE);
    std::string textZ, textN;
    lesestand stand = ergebnisdatei_holen(nameZ, &textZ, f);
    if (stand != GELESEN) return stand;
    stand = ergebnisdatei_holen(nameN, &textN, f);
    if (stand != GELESEN) return stand;

    lesefehler fehlerZ, fehlerN;
    fehlerZ.datei = nameZ;
    fehlerN.datei = nameN;
    const tabellenform formZ = tabelle_zerlegen(textZ, n, &t->Z, &fehlerZ);
    const tabellenform formN = tabelle_zerlegen(textN, n, &t->N, &fehlerN);
    // A denominator 0 belongs only under a numerator 0 (a cell without
    // value); looked for in the cells of both tables, also when one ends
    // early.
    int64_t null = -1;
    const size_t beide = t->Z.size() < t->N.size() ? t->Z.size() : t->N.size();
    for (size_t k = 0; k < beide && null < 0; k++)
        if (t->N[k] == 0 && t->Z[k] != 0 && !(diagonale_frei && (int64_t)k / n == (int64_t)k % n))
            null = (int64_t)k;
    // A value that is not the worker's is named first, then such a cell, and
    // only then the end of a table before its n x n values.
    if (formZ == TABELLE_FALSCH) {
        *f = fehlerZ;
    } else if (formN == TABELLE_FALSCH) {
        *f = fehlerN;
    } else if (null >= 0) {
        *f = lesefehler();
        f->datei = nameZ + ", " + nameN;
        zelle(null, n, f);
        f->text = "Nenner 0 unter Zaehler " + std::to_string(t->Z[(size_t)null]);
    } else if (formZ == TABELLE_KURZ) {
        *f = fehlerZ;
    } else if (formN == TABELLE_KURZ) {
        *f = fehlerN;
    } else {
        return GELESEN;
    }
    t->Z.clear();
    t->N.clear();
    return FEHLERHAFT;
}

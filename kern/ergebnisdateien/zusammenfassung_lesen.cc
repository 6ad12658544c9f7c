/*
 * Reads the summary of one kind and m and accepts it only if the whole text has the expected
 * three-line form. The file is fetched as a whole, then one textstelle moves through it from front
 * to back, and each step relies on the previous one having stopped right behind its own part. The
 * first deviation ends the parse with its line and column in the lesefehler.
 */
#include "ergebnisdateien_intern.h"

#include <climits>
#include <cstring>

// The largest CPU-Zeit whose thousandths a double still holds exactly enough
// to print them as stored.
static const uint64_t SEKUNDEN_HOECHSTENS = 999999999999ULL;

static const char* const ZEILE1 = "\"m = <m>\"";
static const char* const ZEILE2_MIN = "\"minimum = <Zaehler>/<Nenner>\"";
static const char* const ZEILE2_MAX = "\"maximum = <Zaehler>/<Nenner>\"";
static const char* const ZEILE3 = "\"CPU-Zeit = <Sekunden>.<drei Ziffern>\"";

// The fault at the position s: the file ends there, or what stands there is
// not the line form.
static void abweichung(const textstelle* s, const char* form, lesefehler* f)
{
    f->zeile = s->zeile;
    f->spalte = s->spalte;
    f->text = std::string(s->pos >= s->text->size() ? "Datei endet in " : "nicht die Form ") + form;
}

static void fehler_bei(const textstelle& stelle, const std::string& text, lesefehler* f)
{
    f->zeile = stelle.zeile;
    f->spalte = stelle.spalte;
    f->text = text;
}

// The start of a line: the word, white space, "=", white space.
static int zeilenanfang(textstelle* s, const char* wort)
{
    // White space around "=" is optional, so "m=10" passes as well as "m = 10". On failure s stays
    // where the expected word or sign is missing, which is the position abweichung reports.
    if (!text_folgt(s, wort)) return 0;
    leerraum_lesen(s);
    if (!text_folgt(s, "=")) return 0;
    leerraum_lesen(s);
    return 1;
}

// Checks the text against the three lines, white space between them, and
// fills z; 0 with *f filled when it has not the form.
static int zusammenfassung_zerlegen(const std::string& text, ergebnisart art, int m_name,
                                    zusammenfassung* z, lesefehler* f)
{
    textstelle s = {&text, 0, 1, 1};
    uint64_t m, Z, N, sek, tsd;
    int ziffern;
    if (text.empty()) {
        fehler_bei(s, "Datei ist leer", f);
        return 0;
    }
    // No white space is skipped before this, so the text has to begin with "m" itself.
    if (!zeilenanfang(&s, "m")) return abweichung(&s, ZEILE1, f), 0;
    // Keeps the start of the number, because zahl_lesen moves s past all its digits and a range
    // fault should point at the first one.
    textstelle zahl = s;
    const zahlform fm = zahl_lesen(&s, INT_MAX, &m, &ziffern);
    if (fm == ZAHL_ZU_GROSS) return fehler_bei(zahl, "m ausserhalb von 0 .. 2147483647", f), 0;
    if (fm != ZAHL || !wertende(&s)) return abweichung(&s, ZEILE1, f), 0;
    // The limit INT_MAX above makes this cast exact. The comparison catches a summary stored under
    // the name of another m.
    if ((int)m != m_name) {
        fehler_bei(zahl, "m = " + std::to_string(m) + ", der Dateiname nennt m = " +
                             std::to_string(m_name), f);
        return 0;
    }
    leerraum_lesen(&s);

    const int minimum = ergebnisart_minimum(art);
    const char* zeile2 = minimum ? ZEILE2_MIN : ZEILE2_MAX;
    // The word follows from art, so a maximum summary under a minimum name is refused.
    if (!zeilenanfang(&s, minimum ? "minimum" : "maximum")) return abweichung(&s, zeile2, f), 0;
    zahl = s;
    const zahlform fZ = zahl_lesen(&s, UINT32_MAX, &Z, &ziffern);
    if (fZ == ZAHL_ZU_GROSS) return fehler_bei(zahl, "Wert ausserhalb von 0 .. 4294967295", f), 0;
    // No white space is skipped around the slash: "3/4" passes, "3 / 4" does not.
    if (fZ != ZAHL || !text_folgt(&s, "/")) return abweichung(&s, zeile2, f), 0;
    const textstelle nenner = s;
    const zahlform fN = zahl_lesen(&s, UINT32_MAX, &N, &ziffern);
    if (fN == ZAHL_ZU_GROSS) return fehler_bei(nenner, "Wert ausserhalb von 0 .. 4294967295", f), 0;
    if (fN != ZAHL || !wertende(&s)) return abweichung(&s, zeile2, f), 0;
    // 0/0 is let through; only a non-zero numerator over 0 is refused.
    if (N == 0 && Z != 0) return fehler_bei(nenner, "Nenner 0 unter einem Zaehler ungleich 0", f), 0;
    leerraum_lesen(&s);

    if (!zeilenanfang(&s, "CPU-Zeit")) return abweichung(&s, ZEILE3, f), 0;
    zahl = s;
    const zahlform fs = zahl_lesen(&s, SEKUNDEN_HOECHSTENS, &sek, &ziffern);
    if (fs == ZAHL_ZU_GROSS)
        return fehler_bei(zahl, "CPU-Zeit ausserhalb von 0 .. 999999999999.999", f), 0;
    if (fs != ZAHL || !text_folgt(&s, ".")) return abweichung(&s, ZEILE3, f), 0;
    const textstelle bruchteil = s;
    // Exactly three digits are required because tsd counts thousandths: the "5" of "12.5" would
    // otherwise be taken as 0.005.
    if (zahl_lesen(&s, 999, &tsd, &ziffern) != ZAHL || ziffern != 3 || !wertende(&s))
        return abweichung(&bruchteil, ZEILE3, f), 0;
    leerraum_lesen(&s);
    if (s.pos < text.size()) return fehler_bei(s, "Text nach der CPU-Zeit", f), 0;

    // z is filled only after the whole text has passed. Seconds 12 and thousandths 345 give zeit
    // 12.345.
    z->m = (int)m;
    z->Z = (uint32_t)Z;
    z->N = (uint32_t)N;
    z->sekunden = (long)sek;
    z->tausendstel = (long)tsd;
    z->zeit = (double)sek + (double)tsd / 1000.0;
    return 1;
}

lesestand zusammenfassung_lesen(const std::string& verzeichnis, ergebnisart art, int m,
                                zusammenfassung* z, lesefehler* f)
{
    // Zeroed first, so a file that could not be fetched leaves no old values in z.
    memset(z, 0, sizeof *z);
    std::string text;
    const lesestand stand =
        ergebnisdatei_holen(ergebnisdateiname(verzeichnis, art, m, ZUSAMMENFASSUNG), &text, f);
    if (stand != GELESEN) return stand;
    if (zusammenfassung_zerlegen(text, art, m, z, f)) return GELESEN;
    memset(z, 0, sizeof *z);
    return FEHLERHAFT;
}

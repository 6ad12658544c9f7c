// The routines of the result files that only the module itself uses: the
// stem of a kind's names, fetching a file, and the text scanner of the two
// readers.
#ifndef ERGEBNISDATEIEN_INTERN_H
#define ERGEBNISDATEIEN_INTERN_H

#include "ergebnisdateien.h"

// "e.min", "e.max", "ve.min" or "ve.max".
const char* ergebnisart_stamm(ergebnisart art);

// Reads the whole file name into *inhalt: FEHLT when it does not exist;
// FEHLERHAFT (with the reason) when it is no regular file or cannot be
// opened or read. Never blocks on a FIFO or a device.
lesestand ergebnisdatei_holen(const std::string& name, std::string* inhalt, lesefehler* f);

// ---------------------------------------------------------------------------
// The text scanner of the two readers: a position in a text with its line
// and column (from 1).
struct textstelle {
    const std::string* text;
    size_t pos;
    int64_t zeile, spalte;
};
enum zahlform { KEINE_ZAHL, ZAHL, ZAHL_ZU_GROSS };

// Skips white space (blank, tab, newline, carriage return, vertical tab,
// form feed); returns how much was skipped.
int leerraum_lesen(textstelle* s);
// Whether the text goes on with wort; the position passes it only then.
int text_folgt(textstelle* s, const char* wort);
// Whether a value ends at the position: white space or the end of the text.
int wertende(const textstelle* s);
// A run of decimal digits into *wert, ZAHL_ZU_GROSS when it exceeds grenze
// (all its digits are passed all the same); *ziffern their number.
zahlform zahl_lesen(textstelle* s, uint64_t grenze, uint64_t* wert, int* ziffern);

#endif

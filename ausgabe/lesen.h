// Reading the result files of schranken: names, summaries, the two vertex
// tables, printing the values read, and the direction classes of an m.
//
// Every report of ausgabe reads through these routines and never calls
// fscanf itself. The rules they keep for all reports:
// - a file is well-formed only in the form the worker writes: a summary of
//   its three lines "m = <m>", "minimum = <Z>/<N>" (or maximum) and
//   "CPU-Zeit = <seconds>.<three digits>"; a table of exactly n x n values
//   and nothing else but white space; every number plain decimal digits
//   within 32 bits (m within int), a denominator 0 only under a numerator 0.
//   Blanks for tabs, a table on one line and a file without its final
//   newline are the same file;
// - a file that is not well-formed is named on standard error with what is
//   wrong, and the report treats it as missing (it prints its gap symbol);
//   a required file stops the program with that message, exit status 1;
// - the end of a file met where the report's end test lies (a summary that
//   ends after its first line, a table with fewer than n x n values) stops
//   the program through the assertion text the report passes in; the
//   verification report counts such a table instead.
//
// Walking a range: the loop counter must not overflow when bis is the largest
// int; use
//     for (int64_t lauf = von; lauf <= bis; lauf++) {
//         const int m = (int)lauf;
//         if (m % 6 == 0) continue;
//         ...
//     }
#ifndef LESEN_H
#define LESEN_H

#include <cstdint>
#include <cstdio>

#include "kern.h"

// ---------------------------------------------------------------------------
// Result kinds and file names.

enum ergebnisart { E_MIN = 0, E_MAX = 1, VE_MIN = 2, VE_MAX = 3 };

// 1 for E_MIN and VE_MIN, 0 for the maximum kinds.
int ergebnisart_minimum(ergebnisart art);

// Size of every file-name buffer; callers take it with malloc and assert on
// it with the buffer's own name ("dateiname1 != NULL").
enum { DATEINAME_GROESSE = 50 };

// Takes the name buffers dateiname1 .. dateiname<anzahl> (anzahl at most 6)
// into dateiname[0 .. anzahl-1], each checked by the assertion of its own
// name ("dateiname1 != NULL", ...); dateinamen_freigeben gives them back.
void dateinamen_anlegen(char** dateiname, int anzahl);
void dateinamen_freigeben(char** dateiname, int anzahl);

enum dateiteil {
    ZUSAMMENFASSUNG, // "e.min.%d.txt"
    ZAEHLERTABELLE,  // "e.min.%d.Z.txt"
    NENNERTABELLE    // "e.min.%d.N.txt"
};
// Writes the name of one file of kind art for m into dateiname (which holds
// DATEINAME_GROESSE bytes).
void dateiname_bilden(char* dateiname, ergebnisart art, int m, dateiteil teil);

// ---------------------------------------------------------------------------
// Summary files: "m = %d", "minimum = %lu/%lu" or "maximum = %lu/%lu",
// "CPU-Zeit = %ld.%ld".

struct zusammenfassung {
    int m;              // the m stored in the file
    uint32_t Z, N;      // the bound (minimumZ/minimumN or maximumZ/maximumN)
    long sekunden;      // CPU-Zeit, whole seconds
    long tausendstel;   // CPU-Zeit, thousandths
    double zeit;        // sekunden + tausendstel / 1000.0
};

// Flags of zusammenfassung_lesen.
enum {
    // the end test also after the bound line
    ENDTEST_NACH_SCHRANKE = 2,
    // the file is required: a failed open stops the program through the
    // assertion "ausgabefile != NULL", and a summary without the form
    // stops it with a message naming the file (exit status 1)
    PFLICHT = 4
};

// Opens the summary dateiname ("rt"), reads it as kind minimum (1) or
// maximum (0) and closes it. The end test after the m line is always made;
// endtest is the assertion text of the report ("!feof(file1)",
// "!feof(ausgabefile)", ...). Returns 1 when the summary opened and has the
// form (z filled), 0 when it is missing: it did not open, or it has not the
// form, which is reported on standard error (z then holds zeros).
int zusammenfassung_lesen(const char* dateiname, int minimum,
                          const char* endtest, int flags, zusammenfassung* z);

// ---------------------------------------------------------------------------
// The numerator and the denominator table of one kind, read cell by cell,
// row by row, the numerator of a cell before its denominator.

enum endtestvariante {
    // after every value its file is tested; the very last value is read
    // with "%lu" (the per-m listing)
    NACH_JEDEM_WERT,
    // at the start of each row both files, and after each of the first n-1
    // values of a row its file; the last value is not tested
    PRO_ZEILE,
    // before every value its file is tested; the very last value is read
    // with "%lu"
    VOR_JEDEM_WERT,
    // before every value its file is tested; at the end of a file the table
    // is short: nothing stops, the reader sets kurz and reads no further
    // (the verification report)
    GEZAEHLT
};

struct tabellenleser {
    FILE* dateiZ;           // numerator table (ausgabefileZ)
    FILE* dateiN;           // denominator table (ausgabefileN)
    const char* nameZ;      // their names, for messages
    const char* nameN;
    int n;                  // rows and columns; may be set after opening,
                            // before the first cell is read
    endtestvariante variante;
    const char* endtestZ;   // assertion texts of the end tests
    const char* endtestN;
    int64_t zelle;          // cells read so far (row = zelle / n)
    int kurz;               // GEZAEHLT: 1 once a table turned out short
};

// Opens the numerator table, and the denominator table only if the first
// opened; closes the numerator table again when the second is missing.
// Returns 1 when both opened and have the form (tabellen_form_pruefen);
// tables without it are reported and count as missing (0), except in the
// variant GEZAEHLT, where they are present and short at once (1, kurz set).
// With pflicht != 0 a failed open stops the program through "ausgabefileZ
// != NULL" or "ausgabefileN != NULL", and the form is left to the caller,
// who calls tabellen_form_pruefen once n is known.
// The names must stay valid until tabellen_schliessen.
int tabellen_oeffnen(tabellenleser* t, const char* nameZ, const char* nameN,
                     int n, endtestvariante variante, const char* endtestZ,
                     const char* endtestN, int pflicht);

// Checks the two open tables of t against the form for t->n, reading both
// to their end, and sets them back to their start. Returns 1 when they have
// it or are merely short (fewer than n x n values, which the end tests of
// the reading meet); otherwise names the file and what is wrong on
// standard error and returns 0, or, with pflicht != 0, stops the program
// with that message (status 1). In the variant GEZAEHLT a denominator 0 on
// the diagonal is left to the verification report's own verdict.
int tabellen_form_pruefen(tabellenleser* t, int pflicht);

// Reads the next cell (row t->zelle / n, column t->zelle % n) into *Z, *N.
// Returns 1 when the cell was read (0 for a table of no rows). In the variant
// GEZAEHLT it returns 0 once a table is short (t->kurz is then 1; *Z, *N are
// 0); the other variants stop the program on a short table through its end
// test.
int tabellen_zelle(tabellenleser* t, uint32_t* Z, uint32_t* N);

// Closes the denominator table, then the numerator table.
void tabellen_schliessen(tabellenleser* t);

// Reads every cell of the open tables t into eckenZ/eckenN (n x n, taken by
// the caller with clmatrix_anlegen), each as a cl_I made from the unsigned
// value. Returns 1 when every cell was read, 0 for a short table (variant
// GEZAEHLT only: the cells not read keep their values).
int tabellen_ganz_lesen(tabellenleser* t, cl_I** eckenZ, cl_I** eckenN);

// ---------------------------------------------------------------------------
// Printing a stored value Z/N.

// "%u" when N == 1, otherwise "%u/%u" (0/0 prints as 0/0), then trenner.
void wert_drucken(uint32_t Z, uint32_t N, const char* trenner);
// "%u" when N == 1, otherwise "$\frac{%u}{%u}$".
void wert_drucken_latex(uint32_t Z, uint32_t N);
// "%1.14f" of Z/N in double precision; Z itself when N == 1.
void wert_drucken_plot(uint32_t Z, uint32_t N);

// The line of m with its four bounds, in the order e.min, e.max, ve.min,
// ve.max, each read from its summary (names built into dateiname[0 .. 3],
// end tests "!feof(file1)" .. "!feof(file4)"): "%d" with m, then per kind a
// separator and the value, nothing after the separator when the summary is
// missing, then the line end.
enum schrankenform {
    SCHRANKEN_KLAR,  // "\t", "%u" or "%u/%u", "\n"
    SCHRANKEN_LATEX, // "\t&", "%u" or "$\frac{%u}{%u}$", "\t\\\\ \\hline\n"
    SCHRANKEN_PLOT   // "\t", "%1.14f" of Z/N, "\n"
};
void schrankenzeile_drucken(int m, char* const* dateiname, schrankenform form);

// An exact value, printed in decimal whatever its size and as it stands (not
// reduced): "Z" when N == 1, otherwise "Z/N" (latex 0) or "\frac{Z}{N}"
// (latex 1, for use inside math); a cell without value prints as 0/0.
void clwert_drucken(const cl_I& Z, const cl_I& N, int latex);

// ---------------------------------------------------------------------------
// Direction classes of m (n = floor(m/2) entries, taken with malloc under the
// assertion "symmetrie != NULL"; the caller frees it): entry i is the
// representative of direction i; i is a Repraesentant when entry i == i.
// vollstaendig 0: egalitaer rule; 1: vollstaendig egalitaer rule on the
// reduced equation system of m.
int* richtungsklassen(int m, int vollstaendig);

#endif

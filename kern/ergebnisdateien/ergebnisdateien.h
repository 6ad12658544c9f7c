// The result files: the contract between the worker, which writes them, and
// the reports, which read them. Per m and kind a triple: the summary
// "<art>.<m>.txt" of the three lines "m = <m>", "minimum = <Z>/<N>" (or
// maximum) and "CPU-Zeit = <seconds>.<three digits>", and the numerator and
// denominator tables "<art>.<m>.Z.txt", "<art>.<m>.N.txt" of n x n values
// (n = floor(m/2)), a row per direction, cells separated by tabs. A writer
// writes each file first under its temporary name "<name>.tmp.<pid>".
//
// The readers accept the form the worker writes and no other: numbers plain
// decimal digits within 32 bits, the m of a summary that of its name, a
// denominator 0 only under a numerator 0, exactly n x n values in a table,
// white space of any kind between the values (blanks for tabs, a table on
// one line and a file without its final newline are the same file). A file
// is opened without blocking and read only when it is a regular file; each
// is read once, whole, and then its form is checked.
#ifndef ERGEBNISDATEIEN_H
#define ERGEBNISDATEIEN_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "zahlen/zahlen.h"

enum ergebnisart { E_MIN = 0, E_MAX = 1, VE_MIN = 2, VE_MAX = 3 };

enum dateiteil {
    ZUSAMMENFASSUNG, // "<art>.<m>.txt"
    ZAEHLERTABELLE,  // "<art>.<m>.Z.txt"
    NENNERTABELLE    // "<art>.<m>.N.txt"
};

// ---------------------------------------------------------------------------
// Kinds and names.

// 1 for E_MIN and VE_MIN, 0 for the maximum kinds.
int ergebnisart_minimum(ergebnisart art);
// 1 for the fully egalitarian kinds VE_MIN and VE_MAX.
int ergebnisart_vollstaendig(ergebnisart art);
// verzeichnis (empty, or ending in '/') followed by the name of one file of
// the triple of kind art for m.
std::string ergebnisdateiname(const std::string& verzeichnis, ergebnisart art, int m,
                              dateiteil teil);
// The temporary name of the file name (a result file, or the job file that
// the worker rewrites) for the writer with process id pid: name + ".tmp." +
// pid.
std::string zwischendateiname(const std::string& name, long pid);
// Whether name (without directory) is the temporary name of a result file.
int ist_zwischendatei(const char* name);

// ---------------------------------------------------------------------------
// Writing (the worker); each returns 0 when the text was written.

// The summary: "m = %d\n<minimum|maximum> = Z/N\nCPU-Zeit = %0.3f\n".
int zusammenfassung_schreiben(FILE* datei, ergebnisart art, int m, const cl_I& Z,
                              const cl_I& N, double sekunden);
// One row of a table: the n cells separated by single tabs, then "\n".
int tabellenzeile_schreiben(FILE* datei, const cl_I* zeile, int n);

// ---------------------------------------------------------------------------
// Reading (the reports).

enum lesestand {
    GELESEN,   // the file or files have the form; the values are filled in
    FEHLT,     // a file does not exist
    FEHLERHAFT // a file is not the worker's: see the diagnosis
};

// What is wrong with a file that is not the worker's. zeile and spalte are 0
// when the fault has no position (not a regular file, not readable); in a
// table they count cells, in a summary characters, both from 1.
struct lesefehler {
    std::string datei;
    int64_t zeile = 0, spalte = 0;
    std::string text;
};
// "<datei>: Zeile <zeile>, Spalte <spalte>: <text>", or "<datei>: <text>".
std::string lesefehler_text(const lesefehler& f);

struct zusammenfassung {
    int m;              // the m of the file, which is the m of its name
    uint32_t Z, N;      // the bound
    long sekunden;      // CPU-Zeit, whole seconds
    long tausendstel;   // CPU-Zeit, thousandths
    double zeit;        // sekunden + tausendstel / 1000.0
};

// The two tables of a kind, n x n cells row by row.
struct tabellenpaar {
    int n = 0;
    std::vector<uint32_t> Z, N;
};

// Reads the summary of kind art for m from verzeichnis. GELESEN with *z
// filled; FEHLT with f->datei the missing file; FEHLERHAFT with *f when the
// file is not of the form or names another m (*z then holds zeros).
lesestand zusammenfassung_lesen(const std::string& verzeichnis, ergebnisart art, int m,
                                zusammenfassung* z, lesefehler* f);

// Reads the numerator and the denominator table of kind art for m from
// verzeichnis (the numerator table first; the denominator table is not
// opened when the numerator table is missing). GELESEN with *t filled;
// FEHLT with f->datei the missing file; FEHLERHAFT with *f (t->Z and t->N
// then empty). With diagonale_frei a denominator 0 under a numerator other
// than 0 is accepted on the diagonal, which the verification report judges
// itself. m is at least 2.
lesestand tabellen_lesen(const std::string& verzeichnis, ergebnisart art, int m,
                         int diagonale_frei, tabellenpaar* t, lesefehler* f);

#endif

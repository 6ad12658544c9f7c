// What the reports of ausgabe share: reading the result files of the current
// directory through the core's readers, printing stored values, the frame of
// a range report, and the direction classes of an m.
//
// A result file that is not the worker's (not of the form, another m in its
// summary, no regular file, not readable) is named on standard error with
// what is wrong, and the report shows it as missing (its gap symbol); a file
// that does not exist is shown as missing without a word. Two reports judge
// such files themselves: the verification report (-u) shows a file not of
// the form as incomplete (1), and -e/-ve end with status 1.
#ifndef BERICHT_H
#define BERICHT_H

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>

#include "kern.h"

// ---------------------------------------------------------------------------
// Reading.

// "ausgabe: " and the diagnosis on standard error, standard output flushed
// first so that the message stands after the lines printed before it.
void lesefehler_melden(const lesefehler& f);

// The summary of kind art for m; 1 when it was read, 0 when it is missing or
// not the worker's (named on standard error; *z then holds zeros).
int zusammenfassung_holen(ergebnisart art, int m, zusammenfassung* z);

// The two tables of kind art for m; 1 when they were read, 0 when one is
// missing or not the worker's (named on standard error).
int tabellen_holen(ergebnisart art, int m, tabellenpaar* t);

// ---------------------------------------------------------------------------
// Printing a stored value Z/N.

// "%u" when N == 1, otherwise "%u/%u" (0/0 prints as 0/0), then trenner.
void wert_drucken(uint32_t Z, uint32_t N, const char* trenner);
// "%u" when N == 1, otherwise "$\frac{%u}{%u}$".
void wert_drucken_latex(uint32_t Z, uint32_t N);
// "%1.14f" of Z/N in double precision; Z itself when N == 1.
void wert_drucken_plot(uint32_t Z, uint32_t N);

// The line of m with its four bounds, in the order e.min, e.max, ve.min,
// ve.max: "%d" with m, then per kind a separator and the value, nothing
// after the separator when the summary is missing, then the line end.
enum schrankenform {
    SCHRANKEN_KLAR,  // "\t", "%u" or "%u/%u", "\n"
    SCHRANKEN_LATEX, // "\t&", "%u" or "$\frac{%u}{%u}$", "\t\\\\ \\hline\n"
    SCHRANKEN_PLOT   // "\t", "%1.14f" of Z/N, "\n"
};
void schrankenzeile_drucken(int m, schrankenform form);

// An exact value, printed in decimal whatever its size and as it stands (not
// reduced): "Z" when N == 1, otherwise "Z/N" (latex 0) or "\frac{Z}{N}"
// (latex 1, for use inside math); a cell without value prints as 0/0.
void clwert_drucken(const cl_I& Z, const cl_I& N, int latex);

// ---------------------------------------------------------------------------
// The frame of a report.

// A banner box: a border "+-...-+" above, below and for every NULL entry,
// every other entry between "|" and "|"; the entries have one length, that
// of the border's dashes.
void kasten_drucken(std::initializer_list<const char*> zeilen);

enum sechser {
    SECHSER_AUSLASSEN, // the multiples of 6 are passed over
    SECHSER_MIT        // je_m is called for them too
};
// A range report: the box kasten (none when it is empty), the heading lines
// kopf, then je_m(m) for m = von .. bis (the counter does not overflow at the
// largest int). Returns 0, the status of a report that ran.
int bereich_durchlaufen(std::initializer_list<const char*> kasten, const char* kopf, int von,
                        int bis, const std::function<void(int m)>& je_m,
                        sechser sechs = SECHSER_AUSLASSEN);

// ---------------------------------------------------------------------------
// Direction classes of m (n = floor(m/2) entries, taken with malloc under the
// assertion "symmetrie != NULL"; the caller frees it): entry i is the
// representative of direction i; i is a Repraesentant when entry i == i.
// vollstaendig 0: egalitaer rule; 1: vollstaendig egalitaer rule on the
// reduced equation system of m.
int* richtungsklassen(int m, int vollstaendig);

#endif

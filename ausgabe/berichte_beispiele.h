// Reachable directions with an example vertex, the example divided by the
// minimum ("nicht normiertes Beispiel"), and FIG pictures of those examples.
#ifndef BERICHTE_BEISPIELE_H
#define BERICHTE_BEISPIELE_H

#include <cstdint>

#include "bericht.h"

// For every m of the range: the stored bound, every direction whose diagonal
// cell equals it, and the stored vertex of the smallest such direction that is
// its own representative. latex 0: plain text; 1: one LaTeX table row per m,
// scaled to breite centimetres unless breite is 0. The fully egalitarian
// reports use the refined direction classes of their equation system.
int ausgabe_beispiel_egalitaer_min(int von, int bis, int latex, int breite);
int ausgabe_beispiel_egalitaer_max(int von, int bis, int latex, int breite);
int ausgabe_beispiel_vollstaendig_egalitaer_min(int von, int bis, int latex, int breite);
int ausgabe_beispiel_vollstaendig_egalitaer_max(int von, int bis, int latex, int breite);

// The same example of the minimum, divided by the minimum (so that its entry
// in the chosen direction is 1); both reports use the egalitarian classes.
// latex 0: plain text, otherwise LaTeX rows.
int ausgabe_beispiel_egalitaer_min(int von, int bis, int latex);
int ausgabe_beispiel_vollstaendig_egalitaer_min(int von, int bis, int latex);

// Those divided examples as a FIG 3.2 picture on standard output: one row of
// grey boxes per m.
int ausgabe_beispiel_egalitaer_min_grafik(int von, int bis);
int ausgabe_beispiel_vollstaendig_egalitaer_min_grafik(int von, int bis);

// ---------------------------------------------------------------------------
// The search for the example of one m, shared by these reports.

struct beispielsuche {
    int n;              // floor(m/2)
    cl_I* xZ;           // the table row read last
    cl_I* xN;
    int* richtungen;    // directions (from 1) whose diagonal cell equals the bound
    int anzahl;         // entries of richtungen in use
    cl_I* Z;            // the example: row of the smallest attaining representative
    cl_I* N;            //   (every entry 0/0 while there is none; NULL, and so
                        //   0/0 throughout, until the tables of m were read)
    int gefunden;       // 1 once an attaining representative was met
};

// Starts the search of m: no array taken yet, the count and the flag 0. The
// arrays are taken only once the tables of m were read, so that an m
// without files costs no memory, however large its n.
void beispielsuche_beginnen(beispielsuche* s, int m);
void beispielsuche_freigeben(beispielsuche* s);

// Coordinate l of the example as clwert_drucken prints it (0/0 while the
// example holds no value).
void beispielkoordinate_drucken(const beispielsuche* s, int l, int latex);

// Reads the two tables of kind art for m and, when both were read, goes
// through them row by row, collecting the directions whose diagonal cell equals
// schrankeZ/schrankeN and the example. vollstaendige_klassen selects the
// refined classes of the fully egalitarian equations (1) or the egalitarian
// classes (0). The arrays of the search (xZ, xN, richtungen, Z, N, in this
// order, each under its assertion) are taken once both tables were read.
// Returns 1 when both tables were read, 0 otherwise.
int beispiel_tabellen_lesen(beispielsuche* s, int m, ergebnisart art,
                            int vollstaendige_klassen, uint32_t schrankeZ,
                            uint32_t schrankeN);

// Divides the example by the minimum minimumZ/minimumN, each entry brought to
// lowest terms. Returns 1 when there was an example to divide; 0 (and the
// example untouched) when none was found or the minimum is 0 or has the
// denominator 0, so that there is nothing to divide by.
int beispiel_normieren(beispielsuche* s, uint32_t minimumZ, uint32_t minimumN);

// The plain lines of one m after its bound: the count of attaining
// directions, their list, and the example in the first of them ("Minimum" or
// "Maximum" in wort), then an empty line. The list and the direction print 0
// when no direction attains the bound; mit_beispiel 0 leaves the example's
// parentheses empty.
void beispiel_klartext_drucken(const beispielsuche* s, const char* wort, int mit_beispiel);

#endif

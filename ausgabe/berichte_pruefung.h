// Checks of the stored results: completeness of the vertex tables, and the
// processor times the worker needed.
#ifndef BERICHTE_PRUEFUNG_H
#define BERICHTE_PRUEFUNG_H

// One verdict per kind and m: blank (tables missing), OK, 1 (a table too
// short), 2 (a zero on the diagonal).
int ausgabe_ueberpruefe(int von, int bis);

// CPU-Zeit of the minimum and the maximum summary of every m, with totals.
int ausgabe_zeit_egalitaer(int von, int bis);
int ausgabe_zeit_vollstaendig_egalitaer(int von, int bis);

#endif

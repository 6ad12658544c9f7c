// Reports on the directions of the stored vertex tables: the comparison of the
// diagonal cells with those of the class representatives ("Aussage 2"), the
// representative directions in which the stored bound is attained, and the
// inequalities active at the stored vertex of each representative direction.
#ifndef BERICHTE_RICHTUNGEN_H
#define BERICHTE_RICHTUNGEN_H

#include "bericht.h"

// For every m of the range: whether the diagonal cell [k][k] of the minimum
// and of the maximum vertex table equals the cell of the representative of k
// ("OK", "verletzt", blank when the tables hold no data), with the violating
// pairs; "(m)\tkeine Daten" when a maximum table is missing. The second
// report uses the vollstaendig egalitaer files and classes.
int ausgabe_aussage_2_e(int von, int bis);
int ausgabe_aussage_2_ve(int von, int bis);

// For every m of the range: the stored bound and the representative
// directions (from 1) whose own vertex attains it in its diagonal cell.
int ausgabe_richtungen_egalitaer_min(int von, int bis);
int ausgabe_richtungen_egalitaer_max(int von, int bis);
int ausgabe_richtungen_vollstaendig_egalitaer_min(int von, int bis);
int ausgabe_richtungen_vollstaendig_egalitaer_max(int von, int bis);

// For one m, direction by direction: whether the stored bound is attained,
// and for every representative direction its stored vertex and the rows of
// U x <= 0 that hold with equality there; grafik 0 prints the coefficients as
// numbers, 1 as a text graphic of one character per coefficient.
int ausgabe_aktive_ungleichungen_egalitaer_min(int m, int grafik);
int ausgabe_aktive_ungleichungen_egalitaer_max(int m, int grafik);
int ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_min(int m, int grafik);
int ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_max(int m, int grafik);

#endif

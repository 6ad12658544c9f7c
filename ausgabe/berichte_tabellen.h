// The stored results as they are: the listing of one m, the bounds tables of
// a range, LaTeX rows and plot columns of the four bounds, and plot columns of
// the number of directions that attain each bound.
#ifndef BERICHTE_TABELLEN_H
#define BERICHTE_TABELLEN_H

// Everything stored for one m (summaries and vertex tables of the minimum and
// the maximum); every file is required.
int ausgabe_egalitaer(int m);
int ausgabe_vollstaendig_egalitaer(int m);

// Minimum and maximum of every m of the range.
int ausgabe_egalitaer(int von, int bis);
int ausgabe_vollstaendig_egalitaer(int von, int bis);

// The four bounds of every m as LaTeX table rows, and as columns for a
// plotting program.
int ausgabe_latex_schranken(int von, int bis);
int ausgabe_plot_schranken(int von, int bis);
// Per kind the number of directions whose own optimum equals the bound.
int ausgabe_plot_anzahl(int von, int bis);

#endif

// Reports on statement 4, the system sizes, the selected bounds tables, the
// hypotheses 5.1 to 5.7 and Euler's phi function.
#ifndef BERICHTE_HYPOTHESEN_H
#define BERICHTE_HYPOTHESEN_H

#include <cstdint>
#include <string>

#include "kern.h"
#include "bericht.h"

// Statement 4: the stored vollstaendig egalitaer minimum of every even m
// against 2/phi(m).
int ausgabe_aussage_4(int von, int bis);
// Sizes of the systems of each m (weights, inequalities, egalitaer and
// vollstaendig egalitaer equations), as a table or as LaTeX rows.
int ausgabe_talvonn(int von, int bis);
int ausgabe_talvonn_latex(int von, int bis);

// The four bounds of the m that teiler divides, or of the m with exactly
// anzahlprimteiler distinct prime divisors; latex 0 plain, otherwise LaTeX.
// A teiler of 0 divides nothing: the call is refused with a message and
// result 1.
int ausgabe_schranken_auswahl(int von, int bis, int latex, int teiler);
int ausgabe_schranken_auswahl_anzahlprimteiler(int von, int bis, int latex,
                                               int anzahlprimteiler);

// Hypotheses 5.1 to 5.7; latex 0 plain lines, otherwise LaTeX rows.
int ausgabe_hypothese_1(int von, int bis, int latex);
int ausgabe_hypothese_2(int von, int bis, int latex);
int ausgabe_hypothese_3(int von, int bis, int latex);
int ausgabe_hypothese_4(int von, int bis, int latex);
int ausgabe_hypothese_5(int von, int bis, int latex);
int ausgabe_hypothese_6(int von, int bis);
int ausgabe_hypothese_7(int von, int bis);

// Table of Euler's phi function, multiples of 6 included.
int ausgabe_phi(int von, int bis);

// ---------------------------------------------------------------------------
// Routines these reports share.

// The heading box of hypothesis 5.<nummer>, then the column line spalten.
void hypothese_kopf(int nummer, const char* spalten);

// Euler's phi: the number of i in 1 .. m with ggT(i, m) == 1; phi(1) = 1.
int phi(int m);

// The distinct prime divisors of m in ascending order, in a list taken with
// malloc (assertion "pt != NULL") that the caller frees; *anzahl receives
// their number.
int* primteilerliste(int m, int* anzahl);

// Reads the bound of kind art for m from its summary. Returns 1 when the
// summary is there and the worker's; *Z and *N are 0 otherwise.
int schranke_lesen(ergebnisart art, int m, uint32_t* Z, uint32_t* N);

// A fraction computed here, as exact decimal text whatever its size: "Z/N".
std::string bruchtext(const cl_I& Z, const cl_I& N);

// Whether the reduced prediction vZ/vN equals the stored bound Z/N.
bool stimmt_ueberein(const cl_I& vZ, const cl_I& vN, uint32_t Z, uint32_t N);

// A stored bound as the hypothesis rows print it in LaTeX: "$%u$" when
// N == 1, otherwise "$\frac{%u}{%u}$".
void hypothesenwert_latex(uint32_t Z, uint32_t N);

// A stored bound in a plain hypothesis line: "%u" when N == 1, otherwise
// "%u/%u"; "??" when its summary is missing.
void hypothesenwert_drucken(int da, uint32_t Z, uint32_t N);
// The second stored bound of a plain line, after " = \t": " = \t%u" (with a
// blank before the number when leerzeichen is set) or " = \t%u/%u";
// " = \t??" when its summary is missing.
void gleich_hypothesenwert_drucken(int da, uint32_t Z, uint32_t N, int leerzeichen);

// The end of a line or row whose reduced prediction vZ/vN comes last: plain
// " = vZ/vN", " \t<---- Fehler" when fehler is set, the newline; LaTeX
// "=\frac{vZ}{vN}", "\neq\frac{Z}{N}" when fehler is set, "$\\ \hline".
void vorhersage_abschliessen(int latex, const cl_I& vZ, const cl_I& vN, bool fehler,
                             uint32_t Z, uint32_t N);


// The prediction (a/b) * (Z/N) of a stored bound Z/N of another m, made in
// exact arithmetic and compared with the stored bound vergleichZ/vergleichN:
// plain "(a/b) * (Z/N) = formed = reduced" and "\t<---- Fehler" when it
// differs; LaTeX "\frac{a}{b}\cdot\frac{Z}{N}=formed=reduced" (the formed
// value only when gebildet_latex is set) and "\neq..." when it differs.
// vorhersageZ/vorhersageN receive the reduced prediction.
void produktvorhersage(uint32_t a, uint32_t b, uint32_t Z, uint32_t N,
                       uint32_t vergleichZ, uint32_t vergleichN, int latex,
                       int gebildet_latex, cl_I* vorhersageZ,
                       cl_I* vorhersageN);

#endif

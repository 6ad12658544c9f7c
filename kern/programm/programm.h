// The frame of the programs: assertions, the check of m, the command line and
// the exit status after standard output.
#ifndef PROGRAMM_H
#define PROGRAMM_H

// Assertions: on failure print "%s:%u: failed assertion `%s'\n" (source file,
// line, condition) to standard error after flushing standard output, then abort.
[[noreturn]] void zusicherung_fehlgeschlagen(const char* datei, unsigned zeile,
                                             const char* bedingung);
// The same message, without the abort: for a program that ends on its own
// with status 1 after it (standard output flushed first).
void zusicherung_melden(const char* datei, unsigned zeile, const char* bedingung);
#define ZUSICHERUNG(bedingung)                                                \
    ((bedingung) ? (void)0                                                    \
                 : zusicherung_fehlgeschlagen(__FILE__, __LINE__, #bedingung))

// ---------------------------------------------------------------------------
// Command line and standard output of the programs.
// Checks m as every program that builds the systems does first: prints the
// refusal and returns 0 for m < 4, a multiple of 6, or m > GROESSTES_M;
// returns 1 for an admissible m.
int m_pruefen(int m);
// A command-line number as atoi reads it (leading blanks, sign, digits; text
// without a number is 0) into *zahl; returns 0 and leaves *zahl alone when the
// number is outside the int range, where atoi would wrap it into another value.
int argument_lesen(const char* wort, int* zahl);
// A command line of the one word --help or --version: prints the program's
// help (hilfe) or the line "programm (gewichte) VERSION" and returns the exit
// status, as standardausgabe_pruefen gives it for 0. Any other command line:
// prints nothing and returns -1.
int aufruf_beantworten(int argc, char** argv, const char* programm, void (*hilfe)());
// The exit status of a program whose output went to standard output: status
// when everything written there arrived; otherwise, after the message
// "programm: Standardausgabe nicht geschrieben" (with the reason where there
// is one) on standard error, 1.
int standardausgabe_pruefen(const char* programm, int status);

#endif

// The bounds worker schranken: the job-file step, the strategy drivers and
// what the drivers share (checking m, the set-up of the equation system, the
// start vertex from the auxiliary problem, writing a result triple).
#ifndef SCHRANKEN_H
#define SCHRANKEN_H

#include "kern.h"

#include <csignal>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Strategy drivers: one int argument m; 1 means the job is "fertig",
// ERGEBNIS_NICHT_GESCHRIEBEN that a result triple could not be written (the
// job stays claimed), ERGEBNIS_ABGEBROCHEN that a signal stopped it (the job
// is put back), every other value "nicht geloest".
int schranken_egalitaer(int m);
int schranken_vollstaendig_egalitaer(int m);
int schranken_egalitaer_einfach(int m);
int schranken_vollstaendig_egalitaer_einfach(int m);
int schranken_egalitaer_schnell(int m);
int schranken_vollstaendig_egalitaer_schnell(int m);
int schranken_egalitaer_sicher(int m);
int schranken_vollstaendig_egalitaer_sicher(int m);
int schranken_egalitaer_flott_min(int m);
int schranken_egalitaer_flott_max(int m);
int schranken_vollstaendig_egalitaer_flott_min(int m);
int schranken_vollstaendig_egalitaer_flott_max(int m);
const int ERGEBNIS_NICHT_GESCHRIEBEN = -1;
const int ERGEBNIS_ABGEBROCHEN = -2;

// Interruption: abbruch_vorbereiten makes SIGTERM, SIGINT and SIGHUP (those
// not ignored when the worker started) set abbruch_signal to the number of
// the first that comes, and nothing else. The drivers test it before each
// direction, each correction round and each result triple; once it is set
// they return ERGEBNIS_ABGEBROCHEN at the next of these points, with every
// triple written so far whole. signalname gives "SIGTERM", "SIGINT" or
// "SIGHUP".
extern volatile sig_atomic_t abbruch_signal;
void abbruch_vorbereiten(void);
const char* signalname(int nummer);

// An assertion in code that a driver runs: it names the driver's source file
// quelle and the line zeile of the driver's call, a place that exists.
#define ZUSICHERUNG_QUELLE(quelle, zeile, bedingung)                         \
    ((bedingung) ? (void)0 : zusicherung_fehlgeschlagen((quelle), (zeile), #bedingung))

// Bodies of the plain drivers (einfach 0) and the symmetric drivers
// (einfach 1) of each family; quelle and zeile (the driver's file and the
// line of its call) are named in assertion messages.
// The symmetric form solves only the direction that represents each symmetry
// class and gives every other direction its representative's optimum in its
// diagonal cell; start vertex, step limits and bounds are the plain form's.
int schranken_egalitaer_rechnen(int m, int einfach, const char* quelle, unsigned zeile);
int schranken_vollstaendig_egalitaer_rechnen(int m, int einfach, const char* quelle, unsigned zeile);

// ---------------------------------------------------------------------------
// Job file "schranken.config.txt" (with pfadmodus 1 in the parent directory).

// One claimed job: the row of its code in the job table, its m as the driver
// gets it, and its m as it is written back into the job file. A number beyond
// the int range is kept exactly in the text and handed to the driver as
// INT_MAX or INT_MIN, which every driver refuses.
struct auftrag {
    int art;
    int m;
    std::string mtext;
};

// One worker step: claims the first open job, runs its driver, records the
// outcome. Result 1 when a job was claimed and its outcome recorded, 2 when
// its driver could not write a result (the line stays claimed, and its result
// directory is added to gesperrt) or its claimed line was gone from the job
// file when the outcome was to be recorded, 0 when no open job is left, -1
// when the job file could not be read or rewritten (a message on standard
// error; the job file is left as it was), SCHRITT_ABGEBROCHEN when a signal
// came before the job was done and its line was put back into the open form
// (a message naming the job and the signal on standard error; a signal that
// came before the claim leaves the job file as it was, result 0). A job whose
// driver ended before the signal took effect is recorded as usual. Jobs
// whose result directory is in gesperrt (the directories that could not be
// written in this run) are not claimed.
int schranken_einzeln(int pfadmodus, std::vector<std::string>* gesperrt = NULL);
const int SCHRITT_ABGEBROCHEN = -2;
// The worker's answer to --help: what it reads and writes, where the README is.
void schranken_hilfe();

// The claim: replaces the first open job line of the job file whose result
// directory is not in gesperrt by its claimed line. A job whose result
// directory cannot be written into (missing, not a directory, no write
// permission, a read-only file system) stays open; the directory and the
// reason are named on standard error and the directory is added to gesperrt.
// Once abbruch_signal is set (a signal came while the worker waited for the
// lock) no line is claimed. Result 1 and *a filled when a line was claimed, 0
// when there is no such job or a signal came, -1 when the job file could not
// be read or replaced (it is then unchanged, and a message is on standard
// error).
int auftrag_uebernehmen(const char* pfad, auftrag* a,
                        std::vector<std::string>* gesperrt = NULL);

// The record: replaces the first claimed line of job a by its done line
// (ausgang 1), its failed line (0) or its open line "<code> <m>\n"
// (AUFTRAG_OFFEN). Result 1 when the line was replaced, 0 when no such line
// is left (the file unchanged), -1 as for the claim.
int auftrag_abschliessen(const char* pfad, const auftrag* a, int ausgang);
const int AUFTRAG_OFFEN = 2;

// Rewrites the job file "%sschranken.config.txt" (when it is a symbolic link,
// the file it leads to) under an exclusive flock on the lock file beside it
// (its name and ".lock"; taken again when the file under that name is no
// longer the one locked) and, where the file system allows it, on the job
// file itself: copies it line by line, every line whole whatever its length
// and bytes, into a copy beside it of this worker's own (its name, ".tmp."
// and the process id), replacing the first line for which ersetzen returns 1
// by the text it put into *ersatz. The
// copy gets the file's mode (and owner, where that is allowed), is flushed to
// disk and renamed over the file, and the directory is flushed. Result 1 when
// a line was replaced and the file replaced, 0 when no line was replaced (the
// copy is removed), -1 when the file could not be read or the copy not be
// written or installed (a message naming the file and the reason on standard
// error; the copy is removed, the file unchanged). A job file that is not a
// regular file is refused so, before the lock is taken and without opening
// it in a way that could block.
int auftragsdatei_umschreiben(const char* pfad,
                              int (*ersetzen)(const std::string& zeile, std::string* ersatz,
                                              void* daten),
                              void* daten);

// Flushes the directory that holds the file name to disk; 0 or errno.
int verzeichnis_sichern(const std::string& name);

// Whether the open file fd is still the file that name stands for.
int noch_dieselbe_datei(int fd, const std::string& name);

// Opens name with flags (a file created gets mode 0666 less the umask) and
// takes an exclusive flock on it. The lock holds only while the file locked
// is the one under the name: one removed or replaced in the meantime is let
// go and the file now there opened and locked. -1 with errno set when it
// cannot be opened or locked.
int gesperrt_oeffnen(const std::string& name, int flags);

// Reads an open job line: code row and m, or 0 when the line is no job.
int auftragszeile_lesen(const char* zeile, auftrag* a);

// The job table (schranken_einzeln.cc): per job code, in the order in which
// a line is tested, the code, the announcement printed before the driver runs
// (followed by "...m=%d...\n"), the driver and the directory it writes into.
struct auftragsart {
    const char* code;
    const char* ankuendigung;
    int (*treiber)(int m);
    const char* verzeichnis;
};
extern const auftragsart auftragsarten[];
extern const int auftragsarten_anzahl;

// ---------------------------------------------------------------------------
// Shared pieces of the drivers.

// The processor time of the worker process in clock ticks, and in seconds
// (the "Programmzeit").
clock_t prozessorzeit(void);
double programmzeit(void);

// The start of every driver: checks m (result 0 when it is refused, nothing
// else printed), then prints the three banner lines and the start time.
// banner == NULL gives the banner of the plain drivers of the family
// (vollstaendig 0: egalitarian, 1: fully egalitarian); otherwise banner holds
// the first line, the heading up to m, and the last line. Result 1 for an
// admissible m.
int schranken_beginnen(int m, int vollstaendig, const char* const banner[3]);

// Builds the inequality matrix U of m as ungleichungsmatrix_halten does,
// printing "%d Ungleichungen aufgestellt: ..." when it could be held. Returns
// U (NULL after the message of speicher_fehlt); *dimU receives its size.
koeffizient** ungleichungen_aufstellen(int m, dimension* dimU, int kopien);

// Builds the equation system of the family and removes dependent equations,
// printing "%d Gleichungen aufgestellt: ..." and "es bleiben"/"Es bleiben ...".
// Returns G; *b and *dimG receive the right side and the size.
koeffizient** gleichungen_aufstellen(int m, int vollstaendig, koeffizient** b,
                                     dimension* dimG);

// Moves the bound sZ/sN with every coordinate of the vertex xZ/xN (n entries)
// that is strictly smaller (maximieren 0) or strictly greater (maximieren 1).
void schranke_anpassen(const cl_I* xZ, const cl_I* xN, int n, int maximieren,
                       cl_I* sZ, cl_I* sN);

// Sets every cell of the n x n vertex table to 0/0 (no value).
void ecken_leeren(cl_I** eckenZ, cl_I** eckenN, int n);

// Row r of the n x n vertex table: every cell 0/0, or the vertex xZ/xN.
void eckenzeile_leeren(cl_I** eckenZ, cl_I** eckenN, int r, int n);
void eckenzeile_schreiben(cl_I** eckenZ, cl_I** eckenN, int r, const cl_I* xZ,
                          const cl_I* xN, int n);

// The line after a simplex solve of direction r: its exchange steps and its
// result, marked with "<------------------" when the result is not 0.
void simplexzeile_drucken(int32_t schritte, int r, int fehlerwert);

// Fills symmetrie (n entries) with the representative of every direction by
// the rule of the family (the fully egalitarian rule works on the kept
// equations G) and prints it: "symmetrie = ", "%d\t" per entry, "\n".
void symmetrie_bestimmen(int m, int vollstaendig, koeffizient** G, dimension dimG,
                         int* symmetrie, int n);

// A direction r that is not solved because vertreter represents its class:
// with ankuendigen set, prints "%d <-> %d (Richtung: %d)\n"; row r of the
// n x n vertex table becomes 0/0 until the diagonal copy.
void richtung_auslassen(int r, int vertreter, int ankuendigen, cl_I** eckenZ,
                        cl_I** eckenN, int n);

// One direction r of the plain drivers: c := -e_r (maximieren 0) or +e_r,
// simplex with grenze1 exchanges; when that ends at the step limit and
// startbasis is not NULL, basis := startbasis and a second solve with grenze2.
// Prints the line of the (last) solve, stores the vertex as row r of the table
// (0/0 on failure) and moves the bound with every coordinate. Returns the
// result of the last solve.
int richtung_loesen(int r, int maximieren, koeffizient* c, koeffizient** U,
                    dimension dimU, koeffizient** G, const koeffizient* b,
                    dimension dimG, int32_t* basis, const int32_t* startbasis,
                    int32_t dimbasis, int32_t grenze1, int32_t grenze2,
                    cl_I* xZ, cl_I* xN, cl_I** eckenZ, cl_I** eckenN,
                    cl_I* schrankeZ, cl_I* schrankeN);

// Start vertex from the auxiliary problem with one artificial column per
// equation. Result 0 with a start basis of dimU.zeilen + dimG.zeilen columns
// in *basis, or the failure code 1 (no pivot), 2 (step limit) or 3 (the
// equations cannot be met) with *basis untouched.
// *basis is a malloc'd list with room for *basisplatz entries (NULL and 0
// for none yet); whenever the result needs more room (dimU.zeilen +
// dimG.zeilen, or dimU.spalten + dimU.zeilen during the independent-column
// fallback) the list is freed and a larger one allocated, *basis and
// *basisplatz updated. The caller frees the list. When startzeit is not
// NULL it receives the processor time taken right before the solve.
int hilfsproblem(koeffizient** U, dimension dimU, koeffizient** G,
                 const koeffizient* b, dimension dimG, int32_t maxschritte,
                 int32_t** basis, int64_t* basisplatz, clock_t* startzeit = NULL);

// Writes one result triple: verzeichnis "daten/" or "daten.schnell/",
// art the kind of the result; the bound, the n x n
// vertex table and the CPU time since startzeit. Each file is written under a
// temporary name, and the real names are taken so that they hold the old
// triple, the new one, or a triple without summary at every moment; the
// temporary files of writers that are gone are removed first. Values of any
// size are written exactly in decimal. Result 1; 0 when a file could not be
// written or renamed (a message naming it and the reason on standard error;
// no temporary file is left).
int ergebnis_schreiben(const char* verzeichnis, ergebnisart art, int m,
                        const cl_I& schrankeZ, const cl_I& schrankeN,
                        cl_I** eckenZ, cl_I** eckenN, int n, clock_t startzeit);

// ---------------------------------------------------------------------------
// What the schnell, sicher and flott drivers share: every representative
// direction is optimised over a working subset of the inequalities that grows
// until its vertex satisfies the whole system.

// Extra rows that a direction i > 0 takes into its working subset.
enum zusatzregel { ZUSATZ_KEINE, ZUSATZ_TEILERREGEL, ZUSATZ_PRIMREGEL };

// How one phase optimises its directions.
struct richtungsparameter {
    int maximieren;              // 0: minimise each direction, 1: maximise
    zusatzregel regel;
    int32_t hilfsgrenze;         // step limit of every start vertex
    int32_t simplexgrenze;       // first simplex and simplex after a restart
    int32_t dualgrenze;          // simplex after a single-row correction
    int32_t neustartgrenze;      // most rows one restart adds; 0: no limit
};

// Everything a schnell, sicher or flott driver holds for one job.
struct schnellzustand {
    const char* quelle;          // the driver's source file and the line of
    unsigned zeile;              // its call, named in assertion messages
    int m, n;
    int vollstaendig;            // 0 egalitarian, 1 fully egalitarian weights
    koeffizient** Ua;            // the complete inequality system, Z rows
    dimension dimUa;
    koeffizient** U;             // working subset: W rows in use
    int64_t kapazitaet;          // rows U and zeilenwahl have room for
    int32_t W;
    int* zeilenwahl;             // Ua row copied into each row of U
    koeffizient** G;             // kept equations
    koeffizient* b;
    dimension dimG;
    koeffizient* c;
    int32_t* basis;
    int64_t basiskapazitaet;
    int32_t dimbasis;
    cl_I* xZ;
    cl_I* xN;
    cl_I** eckenZ;
    cl_I** eckenN;
    cl_I minimumZ, minimumN, maximumZ, maximumN;
    int* symmetrie;
    int bekannte_richtung;
    int auswahlgrenze;
    int keine_startecke;         // per phase
    int alle_korrigiert;         // per job
    clock_t startzeit;           // start of the current phase's loop
};

// How a direction ended.
enum richtungsergebnis {
    RICHTUNG_KEINE_STARTECKE,
    RICHTUNG_SIMPLEX_FEHLGESCHLAGEN,
    RICHTUNG_NICHT_KORRIGIERT,
    RICHTUNG_GEFUNDEN,
    RICHTUNG_KOPIERT,
    RICHTUNG_ABGEBROCHEN
};

int bekannte_richtung_bestimmen(int m);
void bekannte_richtung_kopieren(schnellzustand* s, int maximieren, int i);
int zeile_verletzt(const koeffizient* zeile, int n, const cl_I* xZ, const cl_I* xN);
int32_t verletzte_zeilen_zaehlen(const schnellzustand* s, int32_t grenze);
void arbeitszeile_anhaengen(schnellzustand* s, int q);
void basisplatz_sichern(schnellzustand* s, int64_t anzahl);
int startecke_suchen(schnellzustand* s, int32_t maxschritte);
richtungsergebnis richtung_optimieren(schnellzustand* s, const richtungsparameter* p, int i);
int schranke_verschieben(schnellzustand* s, int maximieren, const cl_I& wZ, const cl_I& wN);
int phase_durchlaufen(schnellzustand* s, const richtungsparameter* p, int flott);
int phase_ausgeben(schnellzustand* s, int maximieren);
int schnellzustand_anlegen(schnellzustand* s, int m, int vollstaendig,
                           const char* const banner[3], const char* quelle, unsigned zeile);
void schnellzustand_freigeben(schnellzustand* s);
int schranken_schnell_beide_phasen(int m, int vollstaendig, int32_t neustartgrenze,
                                   const char* quelle, unsigned zeile);
int schranken_flott(int m, int vollstaendig, int maximieren, const char* const banner[3],
                    const char* quelle, unsigned zeile);

#endif

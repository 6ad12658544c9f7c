#include "schranken.h"

#include <cstdio>
#include <ctime>

// The output of a phase: the result triple in daten.schnell/ when every
// direction had a start vertex and every vertex passed its correction;
// the notice box when a vertex could not be corrected; nothing else when only
// a start vertex was missing (its message was printed already). Result 0 when
// the triple could not be written, 1 otherwise.
int phase_ausgeben(schnellzustand* s, int maximieren)
{
    const double cpu = (double)(prozessorzeit() - s->startzeit) / (double)CLOCKS_PER_SEC;
    const cl_I& schrankeZ = maximieren ? s->maximumZ : s->minimumZ;
    const cl_I& schrankeN = maximieren ? s->maximumN : s->minimumN;
    const std::string zaehler = dezimaltext(schrankeZ), nenner = dezimaltext(schrankeN);
    if (s->keine_startecke == 0 && s->alle_korrigiert == 1) {
        printf("Daten werden in Datei ausgegeben.\n");
        const ergebnisart art = s->vollstaendig ? (maximieren ? VE_MAX : VE_MIN)
                                                : (maximieren ? E_MAX : E_MIN);
        const int geschrieben = ergebnis_schreiben("daten.schnell/", art, s->m, schrankeZ,
                                                   schrankeN, s->eckenZ, s->eckenN, s->n,
                                                   s->startzeit);
        printf("%s gefunden: %s/%s\nProgrammzeit = %0.3f\n", maximieren ? "Maximum" : "Minimum",
               zaehler.c_str(), nenner.c_str(), programmzeit());
        return geschrieben;
    } else if (s->alle_korrigiert == 0) {
        const char* linie = "+-------------------------------------------------------------\n";
        printf("%s", linie);
        printf("| Es konnte mindestens eine Ecke nicht gefunden werden!\n");
        printf("| Ergebnis aus Erfahrung nur fuer m = c * 70 falsch.\n");
        printf("| Ergebnis wird nicht in Datei geschrieben!\n");
        printf("|\n");
        printf("| m = %d\n", s->m);
        printf("| Fast-%s =  %s/%s\n", maximieren ? "Maximum" : "Minimum", zaehler.c_str(),
               nenner.c_str());
        printf("| Programmzeit = %0.3f\n", cpu);
        printf("%s", linie);
    }
    return 1;
}

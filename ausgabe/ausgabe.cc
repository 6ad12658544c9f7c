// ausgabe: prints reports over the result files of schranken in the current
// directory. The number of command-line words picks the option family, the
// option word the report; the numbers are checked here, the report does the
// rest and its result is the exit status, unless standard output could not
// be written.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "berichte_beispiele.h"
#include "berichte_hypothesen.h"
#include "berichte_pruefung.h"
#include "berichte_richtungen.h"
#include "berichte_tabellen.h"

// The usage, printed for too few words, an unknown option word, or an option
// given with the wrong number of words (status 1), and for --help (status 0).
static void ausgabe_hilfe()
{
    // Every help text goes to printf as a format string without arguments, so a literal percent
    // sign added here would have to be doubled. The text is written by hand and not built from the
    // option tables below: an option added to a table works without an entry here, but then the
    // help does not mention it.
    printf("ausgabe -e m\n\tAusgabe der berechneten Daten fuer egalitaer\n\n");
    printf("ausgabe -ve m\n\tAusgabe der berechneten Daten fuer vollstaendig egalitaer\n\n");
    printf("ausgabe -se von bis\n\tAusgabe der Schranken fuer egalitaer\n\n");
    printf("ausgabe -sve von bis\n\tAusgabe der Schranken fuer vollstaendig egalitaer\n\n");
    printf("ausgabe -l von bis\n\tAusgabe der Schranken fuer latex-Tabelle\n\n");
    printf("ausgabe -ps von bis\n\tAusgabe um die Schranken zu plotten\n\tVorschlag:\tgnuplot starten\n\t\t\t gnuplot> plot \"< ausgabe -ps 5 100\" using 1:2, \"< ausgabe -ps 5 100\" using 1:3, \"< ausgabe -ps 5 100\" using 1:4, \"< ausgabe -ps 5 100\" using 1:5\n\n");
    printf("ausgabe -pa von bis\n\tAusgabe um die Anzahl zu plotten\n\n");
    // From here on some umlauts are written as octal escapes, each of them one byte in Latin-1
    // (\374 is u umlaut, \344 is a umlaut), while other texts spell them ue and ae. A terminal set
    // to UTF-8 does not show those bytes as letters.
    printf("ausgabe -a2e von bis\n\tvergleicht die Ergebnisse mit Aussage 2 f\374r egalit\344r von Kluv\n\n");
    printf("ausgabe -a2ve von bis\n\tvergleicht die Ergebnisse mit Aussage 2 f\374r vollst\344ndig egalit\344r von Kluv\n\n");
    printf("ausgabe -a4 von bis\n\tvergleicht die Ergebnisse mit Aussage 4 von Kluv\n\n");
    printf("ausgabe -ltv von bis\n\tgibt die Talvonn fuer latex aus\n\n");
    printf("ausgabe -tv von bis\n\tgibt die Talvonn aus\n\n");
    // An octal escape ends after three digits at the latest, so the b after \374 stays a letter. A
    // hexadecimal escape would take the following b and e as further digits and change the
    // character.
    printf("ausgabe -u von bis\n\t\374berpr\374ft die gefundenen Daten\n\n");
    printf("ausgabe -ze von bis\n\tgibt die CPU-Zeiten fuer egalitaer aus\n\n");
    printf("ausgabe -zve von bis\n\tgibt die CPU-Zeiten fuer vollstaendig egalitaer aus\n\n");
    printf("ausgabe -remin von bis\n\tgibt die erreichbare Richtungen fuer Minimum bei egalitaer an\n\n");
    printf("ausgabe -remax von bis\n\tgibt die erreichbare Richtungen fuer Maximum bei egalitaer an\n\n");
    printf("ausgabe -rvemin von bis\n\tgibt die erreichbare Richtungen fuer Minimum bei vollstaendig egalitaer an\n\n");
    printf("ausgabe -rvemax von bis\n\tgibt die erreichbare Richtungen fuer Maximum bei vollstaendig egalitaer an\n\n");
    printf("ausgabe -aemin_z m\n\taktive Ungleichungen f\374r egalit\344r, Minimum, als Zahlen\n\n");
    printf("ausgabe -aemin_g m\n\taktive Ungleichungen f\374r egalit\344r, Minimum, als Textgrafik\n\n");
    printf("ausgabe -aemax_z m\n\taktive Ungleichungen f\374r egalit\344r, Maximum, als Zahlen\n\n");
    printf("ausgabe -aemax_g m\n\taktive Ungleichungen f\374r egalit\344r, Maximum, als Textgrafik\n\n");
    printf("ausgabe -avemin_z m\n\taktive Ungleichungen f\374r vollst\344ndig egalit\344r, Minimum, als Zahlen\n\n");
    printf("ausgabe -avemin_g m\n\taktive Ungleichungen f\374r vollst\344ndig egalit\344r, Minimum, als Textgrafik\n\n");
    printf("ausgabe -avemax_z m\n\taktive Ungleichungen f\374r vollst\344ndig egalit\344r, Maximum, als Zahlen\n\n");
    printf("ausgabe -avemax_g m\n\taktive Ungleichungen f\374r vollst\344ndig egalit\344r, Maximum, als Textgrafik\n\n");
    printf("ausgabe -bemin von bis\n\tgibt die erreichbare Richtungen fuer Minimum bei egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung\n\n");
    printf("ausgabe -bemax von bis\n\tgibt die erreichbare Richtungen fuer Maximum bei egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung\n\n");
    printf("ausgabe -bvemin von bis\n\tgibt die erreichbare Richtungen fuer Minimum bei vollstaendig egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung\n\n");
    printf("ausgabe -bvemax von bis\n\tgibt die erreichbare Richtungen fuer Maximum bei vollstaendig egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung\n\n");
    printf("ausgabe -blemin von bis breite\n\tgibt die erreichbare Richtungen fuer Minimum bei egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung im latex-Format\n\n");
    printf("ausgabe -blemax von bis breite\n\tgibt die erreichbare Richtungen fuer Maximum bei egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung im latex-Format\n\n");
    printf("ausgabe -blvemin von bis breite\n\tgibt die erreichbare Richtungen fuer Minimum bei vollstaendig egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung im latex-Format\n\n");
    printf("ausgabe -blvemax von bis breite\n\tgibt die erreichbare Richtungen fuer Maximum bei vollstaendig egalitaer an\n\tund einen Beispielsvektor fuer die 'kleinste' erreichbare Richtung im latex-Format\n\n");
    printf("ausgabe -sa von bis teiler\n\tgibt die Schranken fuer alle von<m<bis an, wobei teiler ein Teiler von m ist.\n\n");
    printf("ausgabe -la von bis teiler\n\tgibt die Schranken fuer alle von<m<bis an, wobei teiler ein Teiler von m ist.\n\tDie Ausgabe ist im Latex-Format.\n\n");
    printf("ausgabe -sap von bis anzahlprimteiler\n\tgibt die Schranken fuer alle von<m<bis an,\n\twobei m genau anzahlprimteiler Primteiler hat.\n\n");
    printf("ausgabe -lap von bis anzahlprimteiler\n\tgibt die Schranken fuer alle von<m<bis an,\n\twobei m genau anzahlprimteiler Primteiler hat.\n\tDie Ausgabe ist im Latex-Format.\n\n");
    printf("ausgabe -hyp1 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.1.\n\tVorschlag: ./ausgabe -hyp1 5 2000 | grep Fehler\n\n");
    printf("ausgabe -hyp2 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.2.\n\n");
    printf("ausgabe -phi von bis\n\tgibt die Eulersche phi-Funktion zwischen von und bis aus\n\n");
    printf("ausgabe -hyp3 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.3.\n\n");
    printf("ausgabe -hyp4 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.4.\n\n");
    printf("ausgabe -hyp5 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.5.\n\n");
    printf("ausgabe -hyp6 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.6.\n\n");
    printf("ausgabe -hyp7 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.7.\n\n");
    printf("ausgabe -lhyp1 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.1. Latex-Ausgabe.\n\n");
    printf("ausgabe -lhyp2 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.2. Latex-Ausgabe.\n\n");
    printf("ausgabe -lhyp3 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.3. Latex-Ausgabe.\n\n");
    printf("ausgabe -lhyp4 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.4. Latex-Ausgabe.\n\n");
    printf("ausgabe -lhyp5 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.5. Latex-Ausgabe.\n\n");
    printf("ausgabe -lhyp6 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.6. Latex-Ausgabe.\n\n");
    printf("ausgabe -lhyp7 von bis\n\tgibt die Schranken fuer alle von<m<bis an und die Vorhersage nach Hypothese 5.7. Latex-Ausgabe.\n\n");
    printf("ausgabe -nnbemin von bis\n\tgibt ein nicht normiertes Beispiel fuer das Minimum bei egalitaer in Richtung 1 an.\n\n");
    // The suggested pipe works because the picture itself is what goes to standard output.
    // Anything else printed there during this report would end up inside the FIG data that fig2dev
    // reads.
    printf("ausgabe -gnnbemin von bis\n\tgibt ein nicht normiertes Beispiel fuer das Minimum bei egalitaer in Richtung 1 an.\n\tAusgabe im fig-Format 3.2\n\tVorschlag:\t./ausgabe -gnnbemin 5 100 | fig2dev -L pdf -m 1 -z A4 -S 3 > testgrafik.pdf\n\t\t\tacroread testgrafik.pdf &\n\n");
    printf("ausgabe -nnbvemin von bis\n\tgibt ein nicht normiertes Beispiel fuer das Minimum bei vollstaendig egalitaer in Richtung 1 an.\n\n");
    printf("ausgabe -gnnbvemin von bis\n\tgibt ein nicht normiertes Beispiel fuer das Minimum bei vollstaendig egalitaer in Richtung 1 an.\n\tAusgabe im fig-Format 3.2\n\n");
    printf("ausgabe -lnnbemin von bis\n\tgibt ein nicht normiertes Beispiel fuer das Minimum bei egalitaer in Richtung 1 an. Latex-Ausgabe.\n\n");
    printf("ausgabe -lnnbvemin von bis\n\tgibt ein nicht normiertes Beispiel fuer das Minimum bei vollstaendig egalitaer in Richtung 1 an. Latex-Ausgabe.\n\n");
    // The closing lines sort option words by the numbers that follow them, the same division that
    // bericht_waehlen makes by argc: one number, a range, or a range with a third number.
    printf("ausgabe -[e|ve|aemin_z|aemin_g|aemax_z|aemax_g|avemin_z|avemin_g|avemax_z|avemax_g] m\n");
    printf("ausgabe -[se|sve|l|ps|pa|a2e|a2ve|a4|ltv|tv|u|ze|zve|remin|remax|rvemin|rvemax|bemin|bemax|bvemin|bvemax|hyp1|hyp2|phi|hyp3|hyp4|hyp5|hyp6|hyp7|lhyp1|lhyp2|lhyp3|lhyp4|lhyp5|lhyp6|lhyp7|nnbemin|gnnbemin|nnbvemin|gnnbvemin] von bis\n");
    printf("ausgabe -[blemin|blemax|blvemin|blvemax] von bis breite\n\n");
    printf("ausgabe -[sa|la] von bis teiler\n\n");
    printf("ausgabe -[sap|lap] von bis anzahlprimteiler\n\n");
}

// Options with one number m.
struct option_m {
    // The word with its leading dash, compared as a whole by strcmp; abbreviations and other
    // capitalisation do not match.
    const char* wort;
    // Called only with an m of at least 4 that is not a multiple of 6, since bericht_waehlen
    // refuses the others first. What it returns is handed on to main as the status of the report.
    int (*bericht)(int m);
};

// The lambdas capture nothing, so they convert to the plain function pointers of the struct, and
// each can fix further arguments of the report: the _z words pass 0 for numbers, the _g words 1
// for the text graphic. -e and -ve take the overloads with one parameter; the ones with two belong
// to -se and -sve. The search stops at the first equal word, so a second entry with the same word
// would never be reached.
static const option_m optionen_m[] = {
    {"-e", [](int m) { return ausgabe_egalitaer(m); }},
    {"-ve", [](int m) { return ausgabe_vollstaendig_egalitaer(m); }},
    {"-aemin_z", [](int m) { return ausgabe_aktive_ungleichungen_egalitaer_min(m, 0); }},
    {"-aemin_g", [](int m) { return ausgabe_aktive_ungleichungen_egalitaer_min(m, 1); }},
    {"-aemax_z", [](int m) { return ausgabe_aktive_ungleichungen_egalitaer_max(m, 0); }},
    {"-aemax_g", [](int m) { return ausgabe_aktive_ungleichungen_egalitaer_max(m, 1); }},
    {"-avemin_z", [](int m) { return ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_min(m, 0); }},
    {"-avemin_g", [](int m) { return ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_min(m, 1); }},
    {"-avemax_z", [](int m) { return ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_max(m, 0); }},
    {"-avemax_g", [](int m) { return ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_max(m, 1); }},
};

// Options with a range von bis; untergrenze is the smallest von accepted.
struct option_bereich {
    // Unique within this table only. The same word in another table would not clash, because the
    // number of words on the command line decides which table is searched.
    const char* wort;
    // Called with untergrenze <= von <= bis. The range may contain multiples of 6, unlike the
    // single m of the other family, so a report has to deal with them itself; bereich_durchlaufen
    // passes over them unless it is told otherwise.
    int (*bericht)(int von, int bis);
    // Kept per option because -phi starts at 1 while the other entries start at 5. It limits von
    // alone; bis is covered as well, since it must not be below von.
    int untergrenze;
};

// The number of arguments selects between overloads of one name. -bemin calls
// ausgabe_beispiel_egalitaer_min with four arguments (latex 0, breite 0) and gets the example as
// stored, while -nnbemin calls it with three and gets the example divided by the minimum. Dropping
// or adding an argument would therefore still compile but run a different report. For the
// hypothesis reports 1 to 5 and the divided examples the last argument is the LaTeX switch: 0 for
// the plain word, 1 for the word with the added l.
static const option_bereich optionen_bereich[] = {
    {"-se", [](int von, int bis) { return ausgabe_egalitaer(von, bis); }, 5},
    {"-sve", [](int von, int bis) { return ausgabe_vollstaendig_egalitaer(von, bis); }, 5},
    {"-l", [](int von, int bis) { return ausgabe_latex_schranken(von, bis); }, 5},
    {"-ps", [](int von, int bis) { return ausgabe_plot_schranken(von, bis); }, 5},
    {"-pa", [](int von, int bis) { return ausgabe_plot_anzahl(von, bis); }, 5},
    {"-a4", [](int von, int bis) { return ausgabe_aussage_4(von, bis); }, 5},
    {"-ltv", [](int von, int bis) { return ausgabe_talvonn_latex(von, bis); }, 5},
    {"-tv", [](int von, int bis) { return ausgabe_talvonn(von, bis); }, 5},
    {"-a2e", [](int von, int bis) { return ausgabe_aussage_2_e(von, bis); }, 5},
    {"-a2ve", [](int von, int bis) { return ausgabe_aussage_2_ve(von, bis); }, 5},
    {"-u", [](int von, int bis) { return ausgabe_ueberpruefe(von, bis); }, 5},
    {"-ze", [](int von, int bis) { return ausgabe_zeit_egalitaer(von, bis); }, 5},
    {"-zve", [](int von, int bis) { return ausgabe_zeit_vollstaendig_egalitaer(von, bis); }, 5},
    {"-remin", [](int von, int bis) { return ausgabe_richtungen_egalitaer_min(von, bis); }, 5},
    {"-remax", [](int von, int bis) { return ausgabe_richtungen_egalitaer_max(von, bis); }, 5},
    {"-rvemin", [](int von, int bis) { return ausgabe_richtungen_vollstaendig_egalitaer_min(von, bis); }, 5},
    {"-rvemax", [](int von, int bis) { return ausgabe_richtungen_vollstaendig_egalitaer_max(von, bis); }, 5},
    {"-bemin", [](int von, int bis) { return ausgabe_beispiel_egalitaer_min(von, bis, 0, 0); }, 5},
    {"-bemax", [](int von, int bis) { return ausgabe_beispiel_egalitaer_max(von, bis, 0, 0); }, 5},
    {"-bvemin", [](int von, int bis) { return ausgabe_beispiel_vollstaendig_egalitaer_min(von, bis, 0, 0); }, 5},
    {"-bvemax", [](int von, int bis) { return ausgabe_beispiel_vollstaendig_egalitaer_max(von, bis, 0, 0); }, 5},
    {"-hyp1", [](int von, int bis) { return ausgabe_hypothese_1(von, bis, 0); }, 5},
    {"-hyp2", [](int von, int bis) { return ausgabe_hypothese_2(von, bis, 0); }, 5},
    {"-phi", [](int von, int bis) { return ausgabe_phi(von, bis); }, 1},
    {"-hyp3", [](int von, int bis) { return ausgabe_hypothese_3(von, bis, 0); }, 5},
    {"-hyp4", [](int von, int bis) { return ausgabe_hypothese_4(von, bis, 0); }, 5},
    {"-hyp5", [](int von, int bis) { return ausgabe_hypothese_5(von, bis, 0); }, 5},
    {"-hyp6", [](int von, int bis) { return ausgabe_hypothese_6(von, bis); }, 5},
    {"-hyp7", [](int von, int bis) { return ausgabe_hypothese_7(von, bis); }, 5},
    {"-lhyp1", [](int von, int bis) { return ausgabe_hypothese_1(von, bis, 1); }, 5},
    {"-lhyp2", [](int von, int bis) { return ausgabe_hypothese_2(von, bis, 1); }, 5},
    {"-lhyp3", [](int von, int bis) { return ausgabe_hypothese_3(von, bis, 1); }, 5},
    {"-lhyp4", [](int von, int bis) { return ausgabe_hypothese_4(von, bis, 1); }, 5},
    {"-lhyp5", [](int von, int bis) { return ausgabe_hypothese_5(von, bis, 1); }, 5},
    {"-nnbemin", [](int von, int bis) { return ausgabe_beispiel_egalitaer_min(von, bis, 0); }, 5},
    {"-gnnbemin", [](int von, int bis) { return ausgabe_beispiel_egalitaer_min_grafik(von, bis); }, 5},
    {"-nnbvemin", [](int von, int bis) { return ausgabe_beispiel_vollstaendig_egalitaer_min(von, bis, 0); }, 5},
    {"-gnnbvemin", [](int von, int bis) { return ausgabe_beispiel_vollstaendig_egalitaer_min_grafik(von, bis); }, 5},
    {"-lnnbemin", [](int von, int bis) { return ausgabe_beispiel_egalitaer_min(von, bis, 1); }, 5},
    {"-lnnbvemin", [](int von, int bis) { return ausgabe_beispiel_vollstaendig_egalitaer_min(von, bis, 1); }, 5},
};

// Options with a range von bis and a third number (breite, teiler or
// anzahlprimteiler, its name in zahlname), handed on unchecked; von must be
// at least 5.
struct option_bereich_zahl {
    // Looked up only when at least three numbers follow the word, so -blemin with just von and bis
    // ends in the help text.
    const char* wort;
    // zahl may be any int that argument_lesen accepts, including values that make no sense as a
    // width or divisor; a report that needs a narrower range has to test it itself.
    int (*bericht)(int von, int bis, int zahl);
    // Used only in the message printed when the third number cannot be read, so that the message
    // names the parameter as the help text does.
    const char* zahlname;
};

// The lambdas also put the arguments in order: the fixed LaTeX switch goes before the third
// number. For example, -blemin 5 20 12 becomes ausgabe_beispiel_egalitaer_min(5, 20, 1, 12), and
// -sa 5 20 7 becomes ausgabe_schranken_auswahl(5, 20, 0, 7). Both are ints, so the compiler would
// not notice if they were swapped.
static const option_bereich_zahl optionen_bereich_zahl[] = {
    {"-blemin", [](int von, int bis, int breite) { return ausgabe_beispiel_egalitaer_min(von, bis, 1, breite); }, "breite"},
    {"-blemax", [](int von, int bis, int breite) { return ausgabe_beispiel_egalitaer_max(von, bis, 1, breite); }, "breite"},
    {"-blvemin", [](int von, int bis, int breite) { return ausgabe_beispiel_vollstaendig_egalitaer_min(von, bis, 1, breite); }, "breite"},
    {"-blvemax", [](int von, int bis, int breite) { return ausgabe_beispiel_vollstaendig_egalitaer_max(von, bis, 1, breite); }, "breite"},
    {"-sa", [](int von, int bis, int teiler) { return ausgabe_schranken_auswahl(von, bis, 0, teiler); }, "teiler"},
    {"-la", [](int von, int bis, int teiler) { return ausgabe_schranken_auswahl(von, bis, 1, teiler); }, "teiler"},
    {"-sap", [](int von, int bis, int anzahl) { return ausgabe_schranken_auswahl_anzahlprimteiler(von, bis, 0, anzahl); }, "anzahlprimteiler"},
    {"-lap", [](int von, int bis, int anzahl) { return ausgabe_schranken_auswahl_anzahlprimteiler(von, bis, 1, anzahl); }, "anzahlprimteiler"},
};

// Reads von and bis; 1 (after the refusal message) when they are refused:
// beyond int, von below untergrenze, or bis below von.
static int bereich_abgelehnt(const char* wort_von, const char* wort_bis, int untergrenze,
                             int* von, int* bis)
{
    // The order matters: the comparisons run only after both words have been read, because until
    // then *von and *bis may hold no value. With untergrenze 5 the words 5 5 pass as a range of
    // one m, 4 10 fails at the lower limit and 10 5 fails because the range is reversed.
    if (!argument_lesen(wort_von, von) || !argument_lesen(wort_bis, bis) || *von < untergrenze ||
        *bis < *von) {
        // One text serves every cause of refusal, so a caller learns from the result 1 only that
        // von and bis must not be used.
        printf("m >= 4 muss uebergeben werden\n");
        return 1;
    }
    return 0;
}

// Picks the table by argc, looks the word up in it, checks the numbers and runs the report. The
// result is that of the report, or 1 after a refusal or the help text. argc counts the program
// name too, so 3 means a word and one number, 4 a word and a range.
static int bericht_waehlen(int argc, char** argv)
{
    // This also guarantees that argv[1] and argv[2] exist, on which everything below relies.
    if (argc <= 2) {
        ausgabe_hilfe();
        return 1;
    }
    const char* wort = argv[1];
    if (argc == 3) {
        for (const option_m& o : optionen_m) {
            if (strcmp(wort, o.wort) != 0) continue;
            int m;
            // m has no value until argument_lesen succeeds; the short circuit keeps the comparison
            // from reading it earlier.
            if (!argument_lesen(argv[2], &m) || m <= 3) {
                printf("m >= 4 muss uebergeben werden\n");
                return 1;
            }
            // A single multiple of 6 is refused with its own message, whereas a range may contain
            // some. So 4 and 5 go on to the report, and 6 and 12 stop here.
            if (m % 6 == 0) {
                printf("m darf nicht durch 6 teilbar sein\n");
                return 1;
            }
            // Returning from inside the loop keeps the help text at the end of the function for
            // words that were not found.
            return o.bericht(m);
        }
    } else if (argc == 4) {
        // Only the table that fits the number of words is searched. -e 5 10 finds nothing here,
        // although -e exists among the options with one number, and falls through to the help
        // text.
        for (const option_bereich& o : optionen_bereich) {
            if (strcmp(wort, o.wort) != 0) continue;
            int von, bis;
            // The message has already been printed by bereich_abgelehnt, so only the status is
            // left to return. After this line von and bis both hold values.
            if (bereich_abgelehnt(argv[2], argv[3], o.untergrenze, &von, &bis)) return 1;
            return o.bericht(von, bis);
        }
    } else {
        for (const option_bereich_zahl& o : optionen_bereich_zahl) {
            if (strcmp(wort, o.wort) != 0) continue;
            int von, bis, zahl;
            // This family has no lower limit of its own in the table, hence the fixed 5. The range
            // is tested before the third number, so when both are wrong only the message about the
            // range appears.
            if (bereich_abgelehnt(argv[2], argv[3], 5, &von, &bis)) return 1;
            if (!argument_lesen(argv[4], &zahl)) {
                // The message gives the limits of int because being readable as an int is the only
                // condition set here.
                printf("%s muss zwischen %d und %d liegen\n", o.zahlname, INT_MIN, INT_MAX);
                return 1;
            }
            return o.bericht(von, bis, zahl);
        }
    }
    // Reached only when the loop over the chosen table ended without a match: the word is unknown
    // or belongs to another number of words.
    ausgabe_hilfe();
    return 1;
}

// A report that could not be written to standard output is no report: a
// failed write or a failed final flush gives a message and status 1. The one
// word --help prints the help text with status 0.
int main(int argc, char** argv)
{
    // Calls that need no report are answered first. A negative result means that nothing was
    // answered and the options are to be evaluated; any other value is already the exit status.
    const int antwort = aufruf_beantworten(argc, argv, "ausgabe", ausgabe_hilfe);
    if (antwort >= 0) return antwort;
    // The argument is evaluated before the call, so the report has printed everything by the time
    // standardausgabe_pruefen looks at standard output. Its result takes the place of the report's
    // status when the output could not be written.
    return standardausgabe_pruefen("ausgabe", bericht_waehlen(argc, argv));
}

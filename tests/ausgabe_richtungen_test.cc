// Reachable directions and active inequalities on vertex tables written by the
// test, checked against the test's own arithmetic: its own direction classes
// (greatest common divisors; for fully egalitarian weights the columns of the
// subgroup and coset counts, enumerated here), its own set of subadditivity
// rows, and exact rational products of those rows with the stored vertex.
// When the worker-written result directories are present, the same checks
// run on them.
#include "berichte_richtungen.h"

#include <gtest/gtest.h>

#include <cln/rational.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

typedef std::vector<int> Zeile;

struct Bruch {
    uint32_t Z, N;
};
typedef std::vector<std::vector<Bruch>> Tabelle;

// ---------------------------------------------------------------------------
// The test's own arithmetic.

int rest(int x, int m)
{
    x %= m;
    if (x < 0) x += m;
    return std::min(x, m - x);
}

// Direction i is represented by the smallest j of the same ggT(., m) whose
// column in the equations equals column i. For egalitarian classes the
// ggT alone decides. For fully egalitarian ones every subgroup of prime
// order p and every coset of it contributes its residue counts; dependent
// equations cannot separate two columns that the independent ones do not, so
// the whole set of equations gives the classes of the reduced system.
std::vector<int> eigene_klassen(int m, bool vollstaendig)
{
    const int n = m / 2;
    std::vector<Zeile> gleichungen;
    if (vollstaendig) {
        for (int p = 2; p <= m; p++) {
            if (m % p != 0) continue;
            bool prim = true;
            for (int d = 2; d * d <= p; d++)
                if (p % d == 0) prim = false;
            if (!prim) continue;
            const int q = m / p;
            for (int l = 0; l < q; l++) {
                Zeile g(n, 0);
                for (int k = 0; k < p; k++) {
                    const int x = (l + k * q) % m;
                    if (x != 0) g[rest(x, m) - 1]++;
                }
                gleichungen.push_back(g);
            }
        }
    }
    std::vector<int> klasse(n);
    for (int i = 0; i < n; i++) {
        klasse[i] = i;
        for (int j = 0; j < i; j++) {
            if (std::gcd(j + 1, m) != std::gcd(i + 1, m)) continue;
            bool gleich = true;
            for (const Zeile& g : gleichungen)
                if (g[j] != g[i]) gleich = false;
            if (gleich) {
                klasse[i] = j;
                break;
            }
        }
    }
    return klasse;
}

// Every relation w_r(x+y) <= w_r(x) + w_r(y) and w_r(x-y) <= w_r(x) + w_r(y)
// over the residues 1 .. n whose left side is not one of the two summands.
std::set<Zeile> eigene_ungleichungen(int m)
{
    const int n = m / 2;
    std::set<Zeile> menge;
    for (int a = 1; a <= n; a++)
        for (int b = a; b <= n; b++)
            for (int vorzeichen : {1, -1}) {
                const int r = rest(a + vorzeichen * b, m);
                if (r == 0 || r == a || r == b) continue;
                Zeile u(n, 0);
                u[a - 1] -= 1;
                u[b - 1] -= 1;
                u[r - 1] += 1;
                menge.insert(u);
            }
    return menge;
}

// Whether u . x == 0 for the stored vertex x; a row holding a cell without
// value (denominator 0) has no vertex.
bool aktiv(const Zeile& u, const std::vector<Bruch>& x)
{
    cln::cl_RA summe = 0;
    for (size_t l = 0; l < u.size(); l++)
        if (u[l] != 0)
            summe = summe + u[l] * (cln::cl_RA)((unsigned long)x[l].Z) / (unsigned long)x[l].N;
    return cln::zerop(summe);
}

bool ohne_ecke(const std::vector<Bruch>& x)
{
    for (const Bruch& b : x)
        if (b.N == 0) return true;
    return false;
}

std::string bruchtext(Bruch b)
{
    return std::to_string(b.Z) + "/" + std::to_string(b.N);
}

// ---------------------------------------------------------------------------
// Files and output.

std::string lies_datei(const std::string& name)
{
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The standard output of one report call.
template <typename F> std::string ausgabe_von(F bericht)
{
    fflush(stdout);
    char name[] = "/tmp/richtungen_ausgabe_XXXXXX";
    const int datei = mkstemp(name);
    const int alt = dup(1);
    dup2(datei, 1);
    bericht();
    fflush(stdout);
    dup2(alt, 1);
    close(alt);
    close(datei);
    const std::string text = lies_datei(name);
    unlink(name);
    return text;
}

// A scratch directory the test works in; removed with its files.
struct Arbeitsverzeichnis {
    std::string pfad, vorher;
    Arbeitsverzeichnis()
    {
        char name[] = "/tmp/richtungen_test_XXXXXX";
        pfad = mkdtemp(name);
        char* jetzt = getcwd(NULL, 0);
        vorher = jetzt;
        free(jetzt);
        EXPECT_EQ(chdir(pfad.c_str()), 0);
    }
    ~Arbeitsverzeichnis()
    {
        EXPECT_EQ(chdir(vorher.c_str()), 0);
        EXPECT_EQ(system(("rm -rf '" + pfad + "'").c_str()), 0);
    }
};

void schreibe_ergebnis(const std::string& stamm, int m, Bruch schranke, const Tabelle& t)
{
    const bool minimum = stamm.find("min") != std::string::npos;
    std::ofstream s(stamm + "." + std::to_string(m) + ".txt");
    s << "m = " << m << "\n"
      << (minimum ? "minimum = " : "maximum = ") << schranke.Z << "/" << schranke.N << "\n"
      << "CPU-Zeit = 0.000\n";
    std::ofstream z(stamm + "." + std::to_string(m) + ".Z.txt");
    std::ofstream n(stamm + "." + std::to_string(m) + ".N.txt");
    for (const auto& zeile : t)
        for (size_t j = 0; j < zeile.size(); j++) {
            z << zeile[j].Z << (j + 1 < zeile.size() ? "\t" : "\n");
            n << zeile[j].N << (j + 1 < zeile.size() ? "\t" : "\n");
        }
}

bool lies_ergebnis(const std::string& stamm, int m, Bruch* schranke, Tabelle* t)
{
    const std::string basis = stamm + "." + std::to_string(m);
    std::ifstream s(basis + ".txt"), z(basis + ".Z.txt"), n(basis + ".N.txt");
    if (!s || !z || !n) return false;
    std::string zeile;
    std::getline(s, zeile);
    std::getline(s, zeile);
    if (sscanf(zeile.c_str() + zeile.find('=') + 1, "%u/%u", &schranke->Z, &schranke->N) != 2)
        return false;
    const int k = m / 2;
    t->assign(k, std::vector<Bruch>(k));
    for (int i = 0; i < k; i++)
        for (int j = 0; j < k; j++)
            if (!(z >> (*t)[i][j].Z) || !(n >> (*t)[i][j].N)) return false;
    return true;
}

// The two tables alone, as the statement-2 check reads them.
bool lies_tabellen(const std::string& stamm, int m, Tabelle* t)
{
    const std::string basis = stamm + "." + std::to_string(m);
    std::ifstream z(basis + ".Z.txt"), n(basis + ".N.txt");
    if (!z || !n) return false;
    const int k = m / 2;
    t->assign(k, std::vector<Bruch>(k));
    for (int i = 0; i < k; i++)
        for (int j = 0; j < k; j++)
            if (!(z >> (*t)[i][j].Z) || !(n >> (*t)[i][j].N)) return false;
    return true;
}

bool gleich(Bruch a, Bruch b)
{
    return a.Z == b.Z && a.N == b.N;
}

// The lines of -a2e or -a2ve for one m, after the heading.
std::string erwartete_aussage_2(int m, bool vollstaendig)
{
    const int n = m / 2;
    Tabelle mini, maxi;
    const bool hat_min = lies_tabellen(vollstaendig ? "ve.min" : "e.min", m, &mini);
    if (!lies_tabellen(vollstaendig ? "ve.max" : "e.max", m, &maxi))
        return "(" + std::to_string(m) + ")\tkeine Daten\n";
    const std::vector<int> klasse = eigene_klassen(m, vollstaendig);
    // No data: not read, or rows 1 .. n-1 equal to row 0 from column 1 on.
    auto leer = [&](const Tabelle& t, bool gelesen) {
        if (!gelesen) return true;
        for (int i = 1; i < n; i++)
            for (int j = 1; j < n; j++)
                if (!gleich(t[i][j], t[0][j])) return false;
        return true;
    };
    auto verstoesse = [&](const Tabelle& t) {
        std::string paare;
        for (int k = 0; k < n; k++)
            if (!gleich(t[k][k], t[klasse[k]][klasse[k]]))
                paare += "   (" + std::to_string(k) + " <!=> " + std::to_string(klasse[k]) + ")";
        return paare;
    };
    const bool min_leer = leer(mini, hat_min), max_leer = leer(maxi, true);
    const std::string min_paare = hat_min ? verstoesse(mini) : "";
    const std::string max_paare = verstoesse(maxi);
    std::string text = std::to_string(m) + "\t";
    text += min_leer ? "  \t" : min_paare.empty() ? "OK\t" : "verletzt\t";
    text += max_leer ? "  \n" : max_paare.empty() ? "OK\n" : "verletzt\n";
    if (!min_leer && !min_paare.empty())
        text += "\tMinimum verletzt f\374r m=" + std::to_string(m) + ":" + min_paare + "\n";
    if (!max_leer && !max_paare.empty())
        text += "\tMaximum verletzt f\374r m=" + std::to_string(m) + ":" + max_paare + "\n";
    return text;
}

// Everything after the six heading lines of the statement-2 check.
std::string ohne_kopf(const std::string& text)
{
    size_t stelle = 0;
    for (int zeile = 0; zeile < 6 && stelle != std::string::npos; zeile++)
        stelle = text.find('\n', stelle) + 1;
    return text.substr(stelle);
}

// Vertex tables with coordinates from a few halves, so that many rows hold
// with equality; now and then a row without vertex (0/0). The bound is the
// diagonal cell of a random row, so that some directions attain it.
Tabelle zufallstabelle(int m, std::mt19937* zufall, Bruch* schranke)
{
    static const Bruch werte[] = {{1, 2}, {1, 1}, {3, 2}, {2, 1}, {1, 3}, {2, 3}};
    const int n = m / 2;
    Tabelle t(n, std::vector<Bruch>(n));
    for (int i = 0; i < n; i++) {
        const bool leer = (*zufall)() % 7 == 0;
        for (int j = 0; j < n; j++) t[i][j] = leer ? Bruch{0, 0} : werte[(*zufall)() % 4 + ((*zufall)() % 5 == 0 ? 2 : 0)];
    }
    int r = (*zufall)() % n;
    while (t[r][r].N == 0) r = (r + 1) % n;
    *schranke = t[r][r];
    return t;
}

// The line of -remin and its siblings for one m, from the test's arithmetic.
std::string erwartete_richtungszeile(int m, Bruch s, const Tabelle& t, bool vollstaendig)
{
    const std::vector<int> klasse = eigene_klassen(m, vollstaendig);
    std::string zeile = std::to_string(m) + "\t" + bruchtext(s) + "\t";
    bool erste = true;
    for (int i = 0; i < m / 2; i++)
        if (klasse[i] == i && t[i][i].Z == s.Z && t[i][i].N == s.N) {
            zeile += (erste ? "" : ", ") + std::to_string(i + 1);
            erste = false;
        }
    return zeile + "\n";
}

// Walks the output of an active-inequality report for m and checks every
// statement in it against the stored table.
void pruefe_aktive(const std::string& text, int m, Bruch s, const Tabelle& t,
                   bool vollstaendig, bool minimum, int grafik)
{
    const int n = m / 2;
    const std::vector<int> klasse = eigene_klassen(m, vollstaendig);
    const std::set<Zeile> system = eigene_ungleichungen(m);
    dimension dimU;
    koeffizient** U = ungleichungsmatrix(m, &dimU);
    const std::string wort = minimum ? "Minimum" : "Maximum";
    const std::map<std::string, int> zahlen = {{" -2", -2}, {" -1", -1}, {"  0", 0}, {"  1", 1}};
    const std::map<char, int> zeichen = {{'*', -2}, {'-', -1}, {'.', 0}, {'+', 1}};

    std::istringstream ein(text);
    std::string zeile;
    std::getline(ein, zeile);
    EXPECT_EQ(zeile, std::to_string(system.size()) + " Ungleichungen aufgestellt");
    for (int kopf = 0; kopf < 3; kopf++) std::getline(ein, zeile);
    EXPECT_EQ(zeile, "m = " + std::to_string(m));
    std::getline(ein, zeile);
    EXPECT_EQ(zeile, wort + " " + bruchtext(s));
    std::getline(ein, zeile);

    for (int i = 0; i < n; i++) {
        SCOPED_TRACE("m = " + std::to_string(m) + ", Richtung " + std::to_string(i + 1));
        const bool erreicht = t[i][i].Z == s.Z && t[i][i].N == s.N;
        std::getline(ein, zeile);
        EXPECT_EQ(zeile, wort + " konnte in Richtung " + std::to_string(i + 1) +
                             (erreicht ? " erreicht werden." : " nicht erreicht werden."));
        std::getline(ein, zeile);
        if (klasse[i] != i) {
            EXPECT_EQ(zeile, "Diese Richtung ist nicht repr\344sentativ: " + std::to_string(i + 1) +
                                 " <-> " + std::to_string(klasse[i] + 1));
        } else {
            std::string ecke;
            for (int l = 0; l < n; l++) ecke += (l ? "\t" : "") + bruchtext(t[i][l]);
            EXPECT_EQ(zeile, "Diese Richtung ist repr\344sentativ: " + ecke);
            std::getline(ein, zeile);
            EXPECT_EQ(zeile, "aktive Ungleichungen beim Optimum in Richtung " + std::to_string(i + 1) + ":");
            if (grafik) {
                std::getline(ein, zeile);
                EXPECT_EQ(zeile, "-2 -> * \t -1 -> - \t 0 -> . \t 1 -> +");
            }
            // The rows listed, decoded from their symbols.
            std::set<Zeile> gelistet;
            int letzte = 0;
            while (ein.peek() != '\n' && std::getline(ein, zeile)) {
                const size_t tab = zeile.find(":\t");
                ASSERT_NE(tab, std::string::npos) << zeile;
                const int k = std::stoi(zeile.substr(0, tab));
                EXPECT_GT(k, letzte) << "Zeilen nicht aufsteigend";
                letzte = k;
                ASSERT_LE(k, dimU.zeilen);
                const std::string symbole = zeile.substr(tab + 2);
                const size_t breite = grafik ? 1 : 3;
                ASSERT_EQ(symbole.size(), breite * n) << zeile;
                Zeile u(n);
                for (int l = 0; l < n; l++) {
                    const std::string sym = symbole.substr(l * breite, breite);
                    u[l] = grafik ? zeichen.at(sym[0]) : zahlen.at(sym);
                }
                EXPECT_EQ(u, Zeile(U[k - 1], U[k - 1] + n)) << "Zeile " << k;
                EXPECT_TRUE(system.count(u)) << "keine Ungleichung des Systems: " << zeile;
                gelistet.insert(u);
            }
            // Exactly the rows that hold with equality; a direction without
            // vertex lists every row.
            std::set<Zeile> erwartet;
            for (const Zeile& u : system)
                if (ohne_ecke(t[i]) || aktiv(u, t[i])) erwartet.insert(u);
            EXPECT_EQ(gelistet, erwartet);
        }
        std::getline(ein, zeile);
        EXPECT_EQ(zeile, "");
    }
    std::string rest_text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(rest_text, "\n\n");
    koeffizientenmatrix_freigeben(U);
}

typedef int (*richtungsbericht)(int, int);
typedef int (*aktivbericht)(int, int);

struct Art {
    const char* stamm;
    bool vollstaendig, minimum;
    richtungsbericht richtungen;
    aktivbericht aktive;
    const char* kopf;
};

const Art arten[] = {
    {"e.min", false, true, ausgabe_richtungen_egalitaer_min,
     ausgabe_aktive_ungleichungen_egalitaer_min,
     "erreichbare Richtungen fuer egalitaere Gewichte, Minimum\nm\tMinimum\t"},
    {"e.max", false, false, ausgabe_richtungen_egalitaer_max,
     ausgabe_aktive_ungleichungen_egalitaer_max,
     "erreichbare Richtungen fuer egalitaere Gewichte, Maximum\nm\tMaximum\t"},
    {"ve.min", true, true, ausgabe_richtungen_vollstaendig_egalitaer_min,
     ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_min,
     "erreichbare Richtungen fuer vollstaendig egalitaere Gewichte, Minimum\nm\tMinimum\t"},
    {"ve.max", true, false, ausgabe_richtungen_vollstaendig_egalitaer_max,
     ausgabe_aktive_ungleichungen_vollstaendig_egalitaer_max,
     "erreichbare Richtungen fuer vollstaendig egalitaere Gewichte, Maximum\nm\tMaximum\t"},
};

// Runs both reports of every kind over the m of [von, bis] whose files can be
// read from the current directory and checks them.
void pruefe_verzeichnis(int von, int bis)
{
    for (const Art& art : arten) {
        std::string erwartet = std::string(art.kopf) + "Richtungen von Repraesentanten\n\n";
        for (int m = von; m <= bis; m++) {
            if (m % 6 == 0) continue;
            Bruch s;
            Tabelle t;
            if (!lies_ergebnis(art.stamm, m, &s, &t)) {
                erwartet += std::to_string(m) + "\t\n";
                continue;
            }
            erwartet += erwartete_richtungszeile(m, s, t, art.vollstaendig);
            for (int grafik = 0; grafik <= 1; grafik++) {
                const std::string text = ausgabe_von([&] { art.aktive(m, grafik); });
                pruefe_aktive(text, m, s, t, art.vollstaendig, art.minimum, grafik);
            }
        }
        EXPECT_EQ(ausgabe_von([&] { art.richtungen(von, bis); }), erwartet) << art.stamm;
    }
    for (bool vollstaendig : {false, true}) {
        std::string erwartet;
        for (int m = von; m <= bis; m++)
            if (m % 6 != 0) erwartet += erwartete_aussage_2(m, vollstaendig);
        const std::string text = ausgabe_von([&] {
            if (vollstaendig)
                ausgabe_aussage_2_ve(von, bis);
            else
                ausgabe_aussage_2_e(von, bis);
        });
        EXPECT_EQ(ohne_kopf(text), erwartet) << (vollstaendig ? "-a2ve" : "-a2e");
    }
}

TEST(Richtungen, KlassenWieDieBeispiele)
{
    EXPECT_EQ(eigene_klassen(8, false), (std::vector<int>{0, 1, 0, 3}));
    EXPECT_EQ(eigene_klassen(8, true), (std::vector<int>{0, 1, 0, 3}));
    EXPECT_EQ(eigene_klassen(10, false), (std::vector<int>{0, 1, 0, 1, 4}));
    EXPECT_EQ(eigene_klassen(10, true), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(eigene_ungleichungen(8).size(), 9u);
    EXPECT_EQ(eigene_ungleichungen(10).size(), 16u);
}

TEST(Richtungen, ZufallstabellenGegenEigeneRechnung)
{
    Arbeitsverzeichnis verzeichnis;
    std::mt19937 zufall(20261231);
    for (const Art& art : arten)
        for (int m = 5; m <= 26; m++) {
            // 17: no files; 19: no maximum files
            if (m % 6 == 0 || m == 17 || (m == 19 && !art.minimum)) continue;
            Bruch s;
            Tabelle t = zufallstabelle(m, &zufall, &s);
            // Every fifth m: diagonal cells as statement 2 says, and in the
            // minimum tables all rows a copy of row 0 (no data).
            if (m % 5 == 0) {
                const std::vector<int> klasse = eigene_klassen(m, art.vollstaendig);
                for (int i = 0; i < m / 2; i++) t[i][i] = t[klasse[i]][klasse[i]];
                if (art.minimum)
                    for (int i = 1; i < m / 2; i++) t[i] = t[0];
            }
            schreibe_ergebnis(art.stamm, m, s, t);
        }
    pruefe_verzeichnis(5, 26);
}

// The source tree, which the build passes in as QUELLEN.
std::string quellverzeichnis()
{
    return QUELLEN;
}

// The worker-written result directories of the tree.
TEST(Richtungen, ErgebnisseDesRechners)
{
    const std::string quellen = quellverzeichnis();
    int gefunden = 0;
    for (const char* unter : {"/tests/daten/worker/daten", "/tests/daten/worker/daten.schnell"}) {
        const std::string pfad = quellen + unter;
        DIR* d = opendir(pfad.c_str());
        if (d == NULL) continue;
        closedir(d);
        gefunden++;
        char* vorher = getcwd(NULL, 0);
        ASSERT_EQ(chdir(pfad.c_str()), 0);
        SCOPED_TRACE(pfad);
        pruefe_verzeichnis(5, 30);
        EXPECT_EQ(chdir(vorher), 0);
        free(vorher);
    }
    EXPECT_GT(gefunden, 0) << "keine Ergebnisse des Rechners unter " << quellen;
}

} // namespace

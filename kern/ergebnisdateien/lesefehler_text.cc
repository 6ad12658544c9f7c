#include "ergebnisdateien.h"

std::string lesefehler_text(const lesefehler& f)
{
    if (f.zeile == 0) return f.datei + ": " + f.text;
    return f.datei + ": Zeile " + std::to_string(f.zeile) + ", Spalte " +
           std::to_string(f.spalte) + ": " + f.text;
}

/*
 * Appends the ending by which ist_zwischendatei recognises temporary names.
 */
#include "ergebnisdateien.h"

std::string zwischendateiname(const std::string& name, long pid)
{
    return name + ".tmp." + std::to_string(pid);
}

// Shared mathematical core of schranken, ausgabe and talvonn: the one header
// the programs include. It brings the module headers they use; the routines
// that only the core and its tests use are in the modules' *_intern.h.
#ifndef KERN_H
#define KERN_H

#include "programm/programm.h"              // assertions, m, command line, exit status
#include "zahlen/zahlen.h"                  // matrix shapes, storage, fractions
#include "systeme/systeme.h"                // divisor tables, the systems of m, symmetry
#include "linalg/linalg.h"                  // rank, independent equations
#include "simplex/simplex.h"                // the exact simplex family
#include "ergebnisdateien/ergebnisdateien.h"  // the result files

#endif

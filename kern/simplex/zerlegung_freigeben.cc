/*
 * Replaces the decomposition by an empty one; pointers into its arrays become invalid.
 */
#include "simplex_intern.h"

template <class T>
void zerlegung_freigeben(zerlegung<T>* Z)
{
    *Z = zerlegung<T>();
}

template void zerlegung_freigeben<cl_I>(zerlegung<cl_I>*);
template void zerlegung_freigeben<maschinenzahl>(zerlegung<maschinenzahl>*);

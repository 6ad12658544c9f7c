#include "schranken.h"

// The processor time of the worker process in clock ticks, from which every
// start point and CPU time of the drivers is taken.
clock_t prozessorzeit(void)
{
    return clock();
}

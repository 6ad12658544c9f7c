#include "schranken.h"

// Processor time of the whole worker process, accumulated over all its jobs.
double programmzeit(void)
{
    return (double)prozessorzeit() / (double)CLOCKS_PER_SEC;
}

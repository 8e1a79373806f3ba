#include "app/Startup.h"

#include <QThreadPool>
#include <malloc.h>

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Each thread would get a malloc heap of its own, up to eight a core, each keeping 64 MB of
    // address space for good: two heaps shared keep the address space near the memory in use.
    mallopt(M_ARENA_MAX, 2);
#endif
    // Painting waits for the toolkit's pool threads: those made once stay, so that painting
    // never waits for one the system may not give later.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    return RunProgram(argc, argv);
}

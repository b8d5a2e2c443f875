#include "Require.h"

#include <cstdio>
#include <cstdlib>

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

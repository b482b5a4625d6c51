#include "ResidentMemory.h"

#include <cstdio>
#include <unistd.h>

namespace tolve {

long long residentKilobytes()
{
    // The second field of statm is the resident set in pages.
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long size = 0;
    long long resident = 0;
    const int read = std::fscanf(statm, "%lld %lld", &size, &resident);
    std::fclose(statm);
    if (read != 2)
        return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace tolve

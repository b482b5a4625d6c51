// tolve-bench-peak PROGRAM [ARGS...]: runs the program and prints its peak
// resident memory in kilobytes. It is a small program of its own because a
// process started straight from the large benchmark process would be charged
// that process's memory at the moment it started.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tolve {


} // namespace tolve

using namespace tolve;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: tolve-bench-peak PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

#include "report.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

// The errno of a call that just failed; a C library that sets none still
// gets an honest reason.
int failure_reason()
{
    return errno != 0 ? errno : EIO;
}

// Whether the last output call wrote its line: some C runtimes (Windows')
// return the full count from a printf whose write failed, and only the
// stream's error flag shows it.
bool line_written(int printed)
{
    return printed >= 0 && std::ferror(stdout) == 0;
}

// Stops at the first line that fails: on a line-buffered terminal each line
// is a write of its own, and writing on would show a report with a hole.
// errno is cleared before each line, as a successful call may leave it set.
int print_lines(int cases, int valid, double probability)
{
    errno = 0;
    if (!line_written(std::printf("Iterations: %d\n", cases))) {
        return failure_reason();
    }
    errno = 0;
    if (!line_written(std::printf("Valid sums: %d\n", valid))) {
        return failure_reason();
    }
    errno = 0;
    if (!line_written(std::printf("Probability: %f\n", probability))) {
        return failure_reason();
    }
    return 0;
}

} // namespace

int write_report(const char *program, int cases, int valid, double probability)
{
    int error = print_lines(cases, valid, probability);
    // A buffered report reaches the descriptor only here. The first failure
    // is the cause; a close that fails after it only repeats the damage.
    // errno is cleared before each step, as a successful call may leave it set.
    errno = 0;
    if (std::fflush(stdout) != 0 && error == 0) {
        error = failure_reason();
    }
    errno = 0;
    if (std::fclose(stdout) != 0 && error == 0) {
        error = failure_reason();
    }
    if (error == 0) {
        return 0;
    }
    std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(error));
    return 1;
}

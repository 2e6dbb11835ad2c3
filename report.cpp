#include "report.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Remembers the errno of the first output call that failed.
void keep_first_error(int &error, int result)
{
    if (result < 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
}

int print_lines(int cases, int valid, double probability)
{
    int error = 0;
    keep_first_error(error, std::printf("Iterations: %d\n", cases));
    keep_first_error(error, std::printf("Valid sums: %d\n", valid));
    keep_first_error(error, std::printf("Probability: %f\n", probability));
    return error;
}

// A buffered report only reaches the descriptor on flush, and some errors
// show only on close, so both are checked. Nothing is written after this.
int close_output()
{
    int error = 0;
    keep_first_error(error, std::fflush(stdout));
    if (error == 0 && std::ferror(stdout) != 0) {
        error = EIO;
    }
    keep_first_error(error, std::fclose(stdout));
    return error;
}

} // namespace

int write_report(const char *program, int cases, int valid, double probability)
{
    int error = print_lines(cases, valid, probability);
    const int close_error = close_output();
    if (error == 0) {
        error = close_error;
    }
    if (error == 0) {
        return 0;
    }
    std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(error));
    return 1;
}

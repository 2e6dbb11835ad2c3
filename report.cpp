#include "report.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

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

// A buffered report reaches the descriptor only when the stream is closed,
// and some errors show only then. Nothing is written after this.
int close_output()
{
    int error = 0;
    keep_first_error(error, std::fclose(stdout));
    return error;
}

} // namespace

int write_report(const char *program, int cases, int valid, double probability)
{
    const int print_error = print_lines(cases, valid, probability);
    const int close_error = close_output();
    const int error = print_error != 0 ? print_error : close_error;
    if (error == 0) {
        return 0;
    }
    std::fprintf(stderr, "%s: write error: %s\n", program, std::strerror(error));
    return 1;
}

// Runs one case of the report writer in a process of its own, as the
// writer's tests start it: write_report("tester", CASES, VALID, probability)
// on the standard output set up as told, and exits with its status.
//   write_report_driver CASES VALID BITS [line] [script WRITE ERRNO CLOSE]
// BITS: the probability's 64 bits in hexadecimal, so that it arrives exact.
// line: standard output is line-buffered, as on a terminal.
// script (glibc's fopencookie): standard output is a stream whose WRITEth
// write (from 1; 0 for none) fails, leaving ERRNO in errno, and whose close
// fails when CLOSE is 1; what it accepts goes on to descriptor 1.
// Exits with 100 when its stream cannot be set up.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __GLIBC__
#include <unistd.h>
#endif

#include "report.hpp"

namespace
{

constexpr int setup_failed = 100;

int number(const char *text)
{
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

#ifdef __GLIBC__
struct scripted_output {
    int failing_write;
    int write_errno;
    bool close_fails;
    int writes = 0;
};

ssize_t scripted_write(void *cookie, const char *data, std::size_t size)
{
    auto &output = *static_cast<scripted_output *>(cookie);
    if (++output.writes == output.failing_write) {
        errno = output.write_errno;
        return -1;
    }
    return write(STDOUT_FILENO, data, size);
}

int scripted_close(void *cookie)
{
    if (static_cast<scripted_output *>(cookie)->close_fails) {
        errno = EIO;
        return -1;
    }
    return 0;
}

scripted_output script;

bool use_scripted_output(char **argv)
{
    script = scripted_output{number(argv[0]), number(argv[1]), number(argv[2]) == 1};
    FILE *stream = fopencookie(&script, "w", {nullptr, scripted_write, nullptr, scripted_close});
    if (stream == nullptr) {
        return false;
    }
    stdout = stream;
    return true;
}
#else
bool use_scripted_output(char **)
{
    std::fputs("write_report_driver: a scripted stream needs glibc's fopencookie\n", stderr);
    return false;
}
#endif

double from_bits(const char *text)
{
    const std::uint64_t bits = std::strtoull(text, nullptr, 16);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs(
            "usage: write_report_driver CASES VALID BITS [line] [script WRITE ERRNO CLOSE]\n",
            stderr);
        return setup_failed;
    }
    const int cases = number(argv[1]);
    const int valid = number(argv[2]);
    const double probability = from_bits(argv[3]);
    int buffering = _IOFBF;
    for (int i = 4; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "line") {
            buffering = _IOLBF;
        } else if (option == "script" && i + 3 < argc) {
            if (!use_scripted_output(argv + i + 1)) {
                return setup_failed;
            }
            i += 3;
        } else {
            std::fprintf(stderr, "write_report_driver: no option %s\n", argv[i]);
            return setup_failed;
        }
    }
    if (std::setvbuf(stdout, nullptr, buffering, BUFSIZ) != 0) {
        return setup_failed;
    }
    return write_report("tester", cases, valid, probability);
}

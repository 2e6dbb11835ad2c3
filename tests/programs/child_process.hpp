#ifndef SUMS_TESTS_CHILD_PROCESS_HPP
#define SUMS_TESTS_CHILD_PROCESS_HPP

#include <string>
#include <vector>

// Where a child's standard output goes.
enum class output_target {
    pipe,      // captured into child_result::out
    full_disk, // the full device: every write fails with ENOSPC
    closed,    // descriptor 1 is not open at all
};

// Whether this system has a full device (Linux's /dev/full, which wine shows
// Windows programs as Z:\dev\full), and why not when it has none.
bool full_device_exists();
const char *why_no_full_device();

// Text as a program on this platform writes it to a stream in text mode:
// with CRLF line endings on Windows, unchanged elsewhere.
std::string in_platform_line_endings(const std::string &text);
// And back: each line ending as a newline.
std::string with_newlines(const std::string &text);

struct child_result {
    std::string out;
    std::string err;
    int exit_status = -1; // -1 when the child did not exit normally
    int signal = 0;       // the signal that ended it, if one did
};

// Runs the program at path with the given arguments (argv[0] is the path)
// in the given environment, or in this process's when env is null, with
// standard input from the null device, standard output sent to target and
// standard error captured.
child_result run_program(const std::string &path, const std::vector<std::string> &args = {},
                         output_target target = output_target::pipe,
                         const std::vector<std::string> *env = nullptr);

// The same for a program built for the target, which a cross build runs
// under the emulator that CMake was given.
child_result run_built_program(const std::string &path, const std::vector<std::string> &args = {},
                               output_target target = output_target::pipe,
                               const std::vector<std::string> *env = nullptr);

#endif

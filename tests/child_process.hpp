#ifndef SUMS_TESTS_CHILD_PROCESS_HPP
#define SUMS_TESTS_CHILD_PROCESS_HPP

#include <functional>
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

// On Windows, run_in_child runs the test binary again for the current test,
// with this set in its environment; the copy runs only the body.
bool running_as_test_child();

struct child_result {
    std::string out;
    std::string err;
    int exit_status = -1; // -1 when the child did not exit normally
    int signal = 0;       // the signal that ended it, if one did
};

// Runs body in a child with standard input from the null device, standard
// output sent to target and standard error captured. The child exits with
// body's return value, or with 125 if body throws and 126 if its descriptors
// cannot be set up; it never returns into the caller. The child is a fork,
// or on Windows this test binary run again for the current test.
child_result run_in_child(const std::function<int()> &body,
                          output_target target = output_target::pipe);

// Runs the program at path with the given arguments (argv[0] is the path)
// in the given environment, or in this process's when env is null.
child_result run_program(const std::string &path, const std::vector<std::string> &args = {},
                         output_target target = output_target::pipe,
                         const std::vector<std::string> *env = nullptr);

#endif

#ifndef SUMS_TESTS_CHILD_PROCESS_HPP
#define SUMS_TESTS_CHILD_PROCESS_HPP

#include <functional>
#include <string>
#include <vector>

// Where a child's standard output goes.
enum class output_target {
    pipe,      // captured into child_result::out
    full_disk, // /dev/full: every write fails with ENOSPC
    closed,    // descriptor 1 is not open at all
};

struct child_result {
    std::string out;
    std::string err;
    int exit_status = -1; // -1 when the child did not exit normally
    int signal = 0;       // the signal that ended it, if one did
};

// Runs body in a forked child with standard input from /dev/null, standard
// output sent to target and standard error captured. The child exits with
// body's return value, or with 125 if body throws and 126 if its descriptors
// cannot be set up; it never returns into the caller.
child_result run_in_child(const std::function<int()> &body,
                          output_target target = output_target::pipe);

// Runs the program at path with the given arguments (argv[0] is the path)
// in the given environment, or in this process's when env is null.
child_result run_program(const std::string &path, const std::vector<std::string> &args = {},
                         output_target target = output_target::pipe,
                         const std::vector<std::string> *env = nullptr);

#endif

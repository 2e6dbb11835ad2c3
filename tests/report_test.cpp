/*
 * Checks what write_report prints, the error text it leaves and the status it returns, by calling
 * it through run_in_child and comparing the fields of the child_result. One case table pins the
 * exact three-line report, the other the single error line and status 1 when output fails. Both
 * suites go through write_in_child, which settles the buffering before the writer prints.
 */
#include "report.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "child_process.hpp"

namespace
{

// With full, setvbuf is not called and stdout keeps the buffering it starts with.
enum class buffering { full, line };

child_result write_in_child(int cases, int valid, double probability,
                            output_target target = output_target::pipe,
                            buffering mode = buffering::full)
{
    return run_in_child(
        [=] {
            // On a terminal each line is written, and may fail, on its own.
            if (mode == buffering::line) {
                // setvbuf must come before any output on the stream, so it runs here, ahead of
                // write_report.
                std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
            }
            return write_report("tester", cases, valid, probability);
        },
        target);
}

struct report_case {
    // Becomes part of the test's name, so it must be unique in its table and a valid gtest name.
    const char *what;
    int cases;
    int valid;
    double probability;
    const char *expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in report_case's namespace.
void PrintTo(const report_case &c, std::ostream *os)
{
    *os << c.what;
}

class report_layout : public testing::TestWithParam<report_case>
{
};

TEST_P(report_layout, is_exactly_three_lines)
{
    const report_case &c = GetParam();
    const child_result result = write_in_child(c.cases, c.valid, c.probability);
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
}

// 10939673 / 15000000 is about 0.7293115, so rounding gives 0.729312 where truncation would give
// 0.729311. 1 / 2147483647 is about 4.7e-10 and must still print as 0.000000.
INSTANTIATE_TEST_SUITE_P(
    writer, report_layout,
    testing::Values(
        report_case{"rounds_up_at_the_sixth_decimal", 15000000, 10939673, 10939673 / 15000000.0,
                    "Iterations: 15000000\nValid sums: 10939673\nProbability: 0.729312\n"},
        report_case{"rounds_down_at_the_sixth_decimal", 16777216, 12235310, 12235310 / 16777216.0,
                    "Iterations: 16777216\nValid sums: 12235310\nProbability: 0.729281\n"},
        report_case{"rounds_rather_than_truncates", 3, 2, 2 / 3.0,
                    "Iterations: 3\nValid sums: 2\nProbability: 0.666667\n"},
        report_case{"keeps_trailing_zeros", 4, 2, 0.5,
                    "Iterations: 4\nValid sums: 2\nProbability: 0.500000\n"},
        report_case{"prints_zero_in_full", 1, 0, 0.0,
                    "Iterations: 1\nValid sums: 0\nProbability: 0.000000\n"},
        report_case{"prints_certainty_in_full", 7, 7, 1.0,
                    "Iterations: 7\nValid sums: 7\nProbability: 1.000000\n"},
        report_case{"no_exponent_for_small_values", 2147483647, 1, 1 / 2147483647.0,
                    "Iterations: 2147483647\nValid sums: 1\nProbability: 0.000000\n"}),
    [](const testing::TestParamInfo<report_case> &info) { return std::string(info.param.what); });

struct failure_case {
    const char *what;
    output_target target;
    buffering mode;
    int expected_errno;
};

void PrintTo(const failure_case &c, std::ostream *os)
{
    *os << c.what;
}

class report_failure : public testing::TestWithParam<failure_case>
{
};

TEST_P(report_failure, is_reported_on_one_line_with_status_one)
{
    const failure_case &c = GetParam();
    // The 0.5 is not valid / cases, which does not matter here: only the status and error text are
    // compared.
    const child_result result = write_in_child(16777216, 12235310, 0.5, c.target, c.mode);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err,
              std::string("tester: write error: ") + std::strerror(c.expected_errno) + "\n");
}

// Both targets run in both modes, as a 64-byte report can sit in a full buffer until it is
// flushed, so the error may surface only then.
INSTANTIATE_TEST_SUITE_P(
    writer, report_failure,
    testing::Values(
        failure_case{"full_disk", output_target::full_disk, buffering::full, ENOSPC},
        failure_case{"closed_output", output_target::closed, buffering::full, EBADF},
        failure_case{"full_disk_line_by_line", output_target::full_disk, buffering::line, ENOSPC},
        failure_case{"closed_output_line_by_line", output_target::closed, buffering::line, EBADF}),
    [](const testing::TestParamInfo<failure_case> &info) { return std::string(info.param.what); });

} // namespace

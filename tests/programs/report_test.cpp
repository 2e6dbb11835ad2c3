#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.hpp"

namespace
{

enum class buffering { full, line };

// The probability's 64 bits in hexadecimal: the driver gets it exactly.
std::string bits_of(double probability)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &probability, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// One case of the writer, run by the driver in a process of its own.
child_result write_in_child(int cases, int valid, double probability,
                            output_target target = output_target::pipe,
                            buffering mode = buffering::full,
                            const std::vector<std::string> &more = {})
{
    std::vector<std::string> args = {std::to_string(cases), std::to_string(valid),
                                     bits_of(probability)};
    // On a terminal each line is written, and may fail, on its own.
    if (mode == buffering::line) {
        args.emplace_back("line");
    }
    args.insert(args.end(), more.begin(), more.end());
    // A driver built as the harness is, where the programs are built for
    // another target, runs as the harness does.
#if WRITE_REPORT_DRIVER_FOR_HARNESS
    return run_program(WRITE_REPORT_DRIVER, args, target);
#else
    return run_built_program(WRITE_REPORT_DRIVER, args, target);
#endif
}

// Every case table names its cases by `what`: gtest prints a case, and
// names its test, by it.
template <typename Case> auto operator<<(std::ostream &os, const Case &c) -> decltype(os << c.what)
{
    return os << c.what;
}

template <typename Case> std::string case_name(const testing::TestParamInfo<Case> &info)
{
    return info.param.what;
}

struct report_case {
    const char *what;
    int cases;
    int valid;
    double probability;
    const char *expected;
};

using report_layout = testing::TestWithParam<report_case>;

TEST_P(report_layout, is_exactly_three_lines)
{
    const report_case &c = GetParam();
    const child_result result = write_in_child(c.cases, c.valid, c.probability);
    EXPECT_EQ(result.out, in_platform_line_endings(c.expected));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
}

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
                    "Iterations: 2147483647\nValid sums: 1\nProbability: 0.000000\n"},
        // Each lies just below or above a half at the sixth decimal, and its
        // nearest float on the other side: the double is what is rounded.
        report_case{"rounds_the_double_not_a_float_down", 10, 1, 0.1234565,
                    "Iterations: 10\nValid sums: 1\nProbability: 0.123456\n"},
        report_case{"rounds_the_double_not_a_float_up", 10, 7, 0.7292815,
                    "Iterations: 10\nValid sums: 7\nProbability: 0.729282\n"}),
    case_name<report_case>);

struct failure_case {
    const char *what;
    output_target target;
    buffering mode;
    int expected_errno;
};

using report_failure = testing::TestWithParam<failure_case>;

TEST_P(report_failure, is_reported_on_one_line_with_status_one)
{
    const failure_case &c = GetParam();
    if (c.target == output_target::full_disk && !full_device_exists()) {
        GTEST_SKIP() << why_no_full_device();
    }
    const child_result result = write_in_child(16777216, 12235310, 0.5, c.target, c.mode);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, in_platform_line_endings(std::string("tester: write error: ") +
                                                   std::strerror(c.expected_errno) + "\n"));
}

INSTANTIATE_TEST_SUITE_P(
    writer, report_failure,
    testing::Values(
        failure_case{"full_disk", output_target::full_disk, buffering::full, ENOSPC},
        failure_case{"closed_output", output_target::closed, buffering::full, EBADF},
        failure_case{"full_disk_line_by_line", output_target::full_disk, buffering::line, ENOSPC},
        failure_case{"closed_output_line_by_line", output_target::closed, buffering::line, EBADF}),
    case_name<failure_case>);

struct scripted_case {
    const char *what;
    buffering mode;
    int failing_write;
    int write_errno;
    bool close_fails;
    int expected_status;
    int expected_errno; // 0 when nothing goes to standard error
    const char *expected_out;
};

using report_on_scripted_output = testing::TestWithParam<scripted_case>;

const char *const full_report = "Iterations: 3\nValid sums: 2\nProbability: 0.666667\n";

// A stand-in for standard output whose writes and close fail on cue: what
// it accepts goes on to the real descriptor 1, so the test sees what a
// reader would have seen.
TEST_P(report_on_scripted_output, stops_at_first_failure)
{
    if (*LACKS_SCRIPTED_STREAM != '\0') {
        GTEST_SKIP() << LACKS_SCRIPTED_STREAM;
    }
    const scripted_case &c = GetParam();
    const child_result result =
        write_in_child(3, 2, 2 / 3.0, output_target::pipe, c.mode,
                       {"script", std::to_string(c.failing_write), std::to_string(c.write_errno),
                        c.close_fails ? "1" : "0"});
    ASSERT_NE(result.exit_status, 100) << "the scripted stream could not be set up: " << result.err;
    EXPECT_EQ(result.exit_status, c.expected_status);
    EXPECT_EQ(result.out, c.expected_out);
    const std::string expected_err =
        c.expected_errno == 0
            ? ""
            : std::string("tester: write error: ") + std::strerror(c.expected_errno) + "\n";
    EXPECT_EQ(result.err, expected_err);
}

INSTANTIATE_TEST_SUITE_P(writer, report_on_scripted_output,
                         testing::Values(
                             // Proves the fixture passes a good report through untouched.
                             scripted_case{"writes_every_line_when_nothing_fails", buffering::line,
                                           0, 0, false, 0, 0, full_report},
                             // The third line must not follow a lost second one.
                             scripted_case{"leaves_no_hole_after_a_failed_line", buffering::line, 2,
                                           ENOSPC, false, 1, ENOSPC, "Iterations: 3\n"},
                             scripted_case{"names_the_write_not_the_close_that_follows",
                                           buffering::full, 1, ENOSPC, true, 1, ENOSPC, ""},
                             scripted_case{"reports_a_close_that_fails_alone", buffering::full, 0,
                                           0, true, 1, EIO, full_report},
                             // Never "Success": a failure with no errno still has a reason.
                             scripted_case{"gives_a_reason_when_a_write_sets_no_errno",
                                           buffering::line, 1, 0, false, 1, EIO, ""}),
                         case_name<scripted_case>);

} // namespace

/*
 * Runs the sampling and the census program as child processes and checks what reaches their output
 * streams and their exit status. The tests of each_program take one program at a time as
 * parameter, start it through run and compare its raw output with a recorded report or with
 * another run. The locale test first builds a locale and proves with a small probe that it takes
 * effect, and only then runs the programs under it. The last test parses both reports and holds
 * the sampled probability against the census's exact count.
 */
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_process.hpp"

namespace
{

struct program {
    const char *name;
    const char *path;
    // Empty where it is not recorded: the sampler's figures are those of the
    // C library's generator.
    const char *report;
};

const program sampler{"sumsample", SUMSAMPLE_PATH, SUMSAMPLE_REPORT};
const program census{"sumcensus", SUMCENSUS_PATH, SUMCENSUS_REPORT};

child_result run(const program &p, const std::vector<std::string> &args = {},
                 output_target target = output_target::pipe,
                 const std::vector<std::string> *env = nullptr)
{
    return run_built_program(p.path, args, target, env);
}

// GoogleTest finds this by argument-dependent lookup, so a failing parameterized test shows the
// program's name instead of the struct's raw bytes. It has to stay in the namespace of program.
void PrintTo(const program &p, std::ostream *os)
{
    *os << p.name;
}

// These are EXPECTs, so a failed run reports its status, its signal and its error text together,
// and the caller goes on to compare the output.
void expect_clean_success(const child_result &result)
{
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.err, "");
}

class each_program : public testing::TestWithParam<program>
{
};

TEST_P(each_program, prints_its_exact_report)
{
    const program &p = GetParam();
    // A C library the project builds for has its figures recorded.
    ASSERT_NE(*p.report, '\0') << p.name << "'s figures on " PROGRAMS_C_LIBRARY
                               << " are not recorded: run it, check the estimate, and record "
                                  "them as SUMS_REPORT_sumsample_" PROGRAMS_C_LIBRARY
                                  " in CMakeLists.txt";
    const child_result result = run(p);
    expect_clean_success(result);
    EXPECT_EQ(result.out, in_platform_line_endings(p.report));
}

TEST_P(each_program, gives_the_same_report_on_every_run)
{
    const program &p = GetParam();
    // Comparing two runs needs no recorded figures. The sampler can pass because it never calls
    // srand, and rand then starts from the same seed in each process.
    const child_result first = run(p);
    const child_result second = run(p);
    expect_clean_success(first);
    expect_clean_success(second);
    EXPECT_EQ(first.out, second.out);
}

TEST_P(each_program, ignores_its_arguments)
{
    const program &p = GetParam();
    // The list holding "" passes one empty argument, which is not the same as passing none.
    const std::vector<std::vector<std::string>> argument_lists = {
        {"--help"}, {"--version"}, {"-n", "100"}, {""}, {"one", "two", "three", "four"}};
    for (const auto &args : argument_lists) {
        SCOPED_TRACE(testing::PrintToString(args));
        const child_result result = run(p, args);
        expect_clean_success(result);
        EXPECT_EQ(result.out, in_platform_line_endings(p.report));
    }
}

TEST_P(each_program, ignores_its_environment)
{
    const program &p = GetParam();
    const std::vector<std::vector<std::string>> environments = {
        {}, {"POSIXLY_CORRECT=1", "ITERATIONS=10", "THRESHOLD=0"}};
    for (const auto &env : environments) {
        SCOPED_TRACE(testing::PrintToString(env));
        // The pointer is non-null even for the empty list, so that child starts with no variables
        // at all; a null pointer would let it inherit this process's environment.
        const child_result result = run(p, {}, output_target::pipe, &env);
        expect_clean_success(result);
        EXPECT_EQ(result.out, in_platform_line_endings(p.report));
    }
}

TEST_P(each_program, fails_loudly_when_its_report_is_lost)
{
    const program &p = GetParam();
    const struct {
        output_target target;
        int error;
    } losses[] = {{output_target::full_disk, ENOSPC}, {output_target::closed, EBADF}};
    // GTEST_SKIP returns from the test at once, so the skip is only noted here and issued after
    // the loop; otherwise the closed-descriptor case would not run.
    bool full_disk_untried = false;
    for (const auto &loss : losses) {
        SCOPED_TRACE(std::strerror(loss.error));
        if (loss.target == output_target::full_disk && !full_device_exists()) {
            full_disk_untried = true;
            continue;
        }
        const child_result result = run(p, {}, loss.target);
        EXPECT_EQ(result.signal, 0);
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.err, in_platform_line_endings(std::string(p.name) + ": write error: " +
                                                       std::strerror(loss.error) + "\n"));
    }
    if (full_disk_untried) {
        GTEST_SKIP() << "a full disk is not tried: " << why_no_full_device();
    }
}

// The byte order of the locale files this build's C library reads, which
// may not be that of the machine's localedef.
const char *target_byte_order_option()
{
    // Both macros are set by the compiler for its target, so in a cross build this gives the
    // target's order and not the build machine's.
    return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? "--big-endian" : "--little-endian";
}

// Builds a German locale, which writes numbers with a decimal comma, into the
// build tree. Returns why it could not, or "" once it is there.
std::string build_decimal_comma_locale()
{
    // This goes through run_program, not run_built_program, because the shell and localedef belong
    // to the machine running the tests. After the script, "sh" becomes $0, LOCALE_DIR $1 and the
    // byte order option $2; quoting $1 keeps a directory with spaces whole. With exec, localedef's
    // exit status is the one seen here.
    const child_result built = run_program(
        "/bin/sh",
        {"-c", "mkdir -p \"$1\" && exec localedef \"$2\" -c -i de_DE -f UTF-8 \"$1/de_DE.UTF-8\"",
         "sh", LOCALE_DIR, target_byte_order_option()});
    // The shell exits with 127 when it cannot find a command, so this must be tested before the
    // general failure below.
    if (built.exit_status == 127) {
        return "localedef is not installed (Debian package libc-bin)";
    }
    if (built.exit_status != 0) {
        return "localedef could not build de_DE.UTF-8 (its sources come with Debian's "
               "locales package): " +
               built.err;
    }
    return "";
}

// This is the child's whole environment, not an addition to the inherited one. LOCPATH makes glibc
// look for the locale in the build tree.
const std::vector<std::string> decimal_comma_environment = {
    std::string("LOCPATH=") + LOCALE_DIR, "LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8"};

// 0.5 as a program that reads its locale from that environment prints it.
std::string half_under_decimal_comma_locale()
{
    return run_built_program(DECIMAL_POINT_PROBE, {}, output_target::pipe,
                             &decimal_comma_environment)
        .out;
}

TEST(decimal_comma_locale, changes_no_report)
{
    const std::string why_not = build_decimal_comma_locale();
    if (!why_not.empty()) {
        GTEST_SKIP() << why_not;
    }
    // The fixture must bite before its absence of effect means anything.
    ASSERT_EQ(half_under_decimal_comma_locale(), "0,500000");

    for (const program &p : {sampler, census}) {
        SCOPED_TRACE(p.name);
        // The baseline is a fresh run and not p.report, so the test also works where no figures
        // are recorded.
        const std::string plain = run(p).out;
        ASSERT_FALSE(plain.empty()) << "the plain run printed nothing to compare with";
        const child_result result = run(p, {}, output_target::pipe, &decimal_comma_environment);
        expect_clean_success(result);
        EXPECT_EQ(result.out, plain);
    }
}

// The lambda's result ends the test's name, as in
// programs/each_program.ignores_its_arguments/sumsample, so a program's name may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(programs, each_program, testing::Values(sampler, census),
                         [](const testing::TestParamInfo<program> &info) {
                             return std::string(info.param.name);
                         });

struct parsed_report {
    // These defaults are what a report that failed to parse yields; no valid report gives 0 cases
    // or a probability of -1.
    long cases = 0;
    long valid = 0;
    double probability = -1;
};

// The text after `label` on the next line of `report`, which must have it.
std::string take_field(std::istringstream &report, const std::string &label)
{
    std::string line;
    // A line shorter than the label compares unequal, so substr below never starts past the end.
    if (!std::getline(report, line) || line.compare(0, label.size(), label) != 0) {
        ADD_FAILURE() << "expected a line starting \"" << label << "\", got \"" << line << "\"";
        return "";
    }
    return line.substr(label.size());
}

bool is_number(const std::string &text)
{
    // Digits only: a sign, a space or a leftover carriage return is refused.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Fixed-point with exactly six decimals, as the report writes it.
bool is_probability(const std::string &text)
{
    // For "0.500000" the point is at 1 and 8 - 1 - 1 = 6 decimals remain. "0,500000" has no point,
    // and ".500000" fails on its empty whole part.
    const std::size_t point = text.find('.');
    return point != std::string::npos && is_number(text.substr(0, point)) &&
           text.size() - point - 1 == 6 && is_number(text.substr(point + 1));
}

parsed_report parse_report(const std::string &text)
{
    std::istringstream report(text);
    const std::string cases = take_field(report, "Iterations: ");
    const std::string valid = take_field(report, "Valid sums: ");
    const std::string probability = take_field(report, "Probability: ");
    // getline accepts a last line without its newline, so that has to be checked on the text
    // itself.
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << "last line unterminated";
    EXPECT_TRUE(report.peek() == std::char_traits<char>::eof()) << "more than three lines";
    EXPECT_TRUE(is_number(cases) && is_number(valid)) << cases << ", " << valid;
    EXPECT_TRUE(is_probability(probability)) << probability;
    parsed_report parsed;
    // HasFailure covers the whole current test, so a failure in an earlier report also leaves this
    // one at its defaults. The guard keeps stol and stod from throwing on text that was refused
    // above.
    if (!testing::Test::HasFailure()) {
        parsed.cases = std::stol(cases);
        parsed.valid = std::stol(valid);
        parsed.probability = std::stod(probability);
    }
    return parsed;
}

// Holds on any C library: the estimate need only be a fair one.
TEST(sampler_estimate, lies_within_five_standard_errors_of_the_exact_value)
{
    const parsed_report estimate = parse_report(with_newlines(run(sampler).out));
    const parsed_report exact = parse_report(with_newlines(run(census).out));

    ASSERT_EQ(estimate.cases, 15000000);
    // The report rounds to six decimals, so it may differ from the quotient by half a unit of the
    // last one, 5e-7.
    EXPECT_NEAR(estimate.probability, static_cast<double>(estimate.valid) / 15000000.0, 5e-7);
    ASSERT_EQ(exact.cases, 16777216);
    // Taken from the count, as the printed probability is already rounded.
    const double p = static_cast<double>(exact.valid) / 16777216.0;
    // The standard error of a proportion over 15,000,000 independent trials. With p near 0.72928
    // it is about 0.000115, so the estimate may be off by about 0.00057.
    const double standard_error = std::sqrt(p * (1 - p) / 15000000.0);
    EXPECT_NEAR(estimate.probability, p, 5 * standard_error);
}

} // namespace

// What every run pays whatever it counts: start the process, print a report
// through the same writer, exit.

#include "report.hpp"

int main()
{
    // The census's figures, from the build's table of what the programs print.
    return write_report("process_floor", SUMS_CENSUS_CASES, SUMS_CENSUS_VALID,
                        SUMS_CENSUS_VALID / static_cast<double>(SUMS_CENSUS_CASES));
}

// What every run pays whatever it counts: start the process, print a report
// through the same writer, exit.

#include "report.hpp"

int main()
{
    return write_report("process_floor", 16777216, 12235310, 12235310 / 16777216.0);
}

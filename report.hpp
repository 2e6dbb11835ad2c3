#ifndef SUMS_REPORT_HPP
#define SUMS_REPORT_HPP

// Writes the three-line result report to standard output, then makes sure
// it arrived: a report lost to a full disk or a closed descriptor must not
// look like success to the caller's script.
//
// Returns the exit status for main: 0 when the whole report was written,
// 1 after one line naming `program` and the reason on standard error.
int write_report(const char *program, int cases, int valid, double probability);

#endif

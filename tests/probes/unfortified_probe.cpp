// The fortification probe with fortification undone in its source, so that
// it is built with every other flag of the programs but calls the plain
// printf, for the binary check's fortified-printf cases.

#undef _FORTIFY_SOURCE
#include "fortify_probe.cpp"

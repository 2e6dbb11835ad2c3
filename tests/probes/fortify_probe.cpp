// Prints the fortification level in force under the flags it is built with,
// or -1 where the C library does not say.
// Whether its printf goes through __printf_chk shows whether this toolchain
// routes the report's printf calls there too.

#include <cstdio>

int main(int argc, char **)
{
#ifdef __USE_FORTIFY_LEVEL
    const int level = __USE_FORTIFY_LEVEL;
#else
    // A C library other than glibc, which does not say.
    const int level = -1;
#endif
    // A format with a conversion, as the report's lines have.
    std::printf("%d\n", argc > 0 ? level : -1);
    return 0;
}

// A WebAssembly program that asks its runtime for more than the programs
// do: with ASKS_THE_TIME it imports the clock, with EXPORTS_A_FUNCTION it
// exports a function of its own; with LOOPS_FOREVER it never ends.

#include <cstdio>
#include <ctime>

#ifdef EXPORTS_A_FUNCTION
__attribute__((export_name("extra"))) int extra()
{
    return 1;
}
#endif

int main()
{
#ifdef LOOPS_FOREVER
    for (volatile int forever = 1; forever != 0;) {
    }
#endif
#ifdef ASKS_THE_TIME
    std::printf("%ld\n", static_cast<long>(std::time(nullptr)));
#else
    std::puts("a report");
#endif
    return 0;
}

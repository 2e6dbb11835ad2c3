// A program that links nothing at all, not even the C library: its own
// entry point never returns. Linked as a dynamic PIE, it asks for a program
// interpreter and needs no library, for the binary check's static case.

extern "C" [[noreturn]] void _start()
{
    for (;;) {
    }
}

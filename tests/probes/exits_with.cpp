// A program that prints OUTPUT, where it is defined, and exits with
// EXIT_STATUS: the silent, the failing and the other program of the
// installed-tree check's bad trees.

#include <cstdio>

int main()
{
#ifdef OUTPUT
    std::puts(OUTPUT);
#endif
    return EXIT_STATUS;
}

// A program that calls into the C++ runtime's library, for the binary
// checks' case of a program that needs more than the system's libraries.

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    const std::string name(argc > 0 ? argv[0] : "none");
    std::printf("%zu\n", name.size());
    return 0;
}

// Prints 0.5 as printf writes it under the locale its environment names,
// to prove that the environment the programs' locale test gives them would
// change a program that read it.

#include <clocale>
#include <cstdio>

int main()
{
    if (std::setlocale(LC_ALL, "") == nullptr) {
        return 1;
    }
    std::printf("%f", 0.5);
    return 0;
}

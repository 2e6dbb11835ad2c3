// A program that prints nothing and exits with EXIT_STATUS: the silent and
// the failing program of the installed-tree check's bad trees.

int main()
{
    return EXIT_STATUS;
}

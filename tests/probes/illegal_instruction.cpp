// A program that runs an instruction valgrind cannot decode although every
// x86-64 processor runs it (UNDECODABLE: enter with a nesting level), or
// ud2, which no processor runs: memcheck must skip the one and fail the
// other.

int main()
{
#ifdef UNDECODABLE
    __asm__ volatile("enter $8, $1\n\tleave" ::: "memory");
#else
    __asm__ volatile("ud2");
#endif
    return 0;
}

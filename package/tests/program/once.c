/* A program with one side effect, for the runner's tests: it appends a line to FILE, then ends as
   its second argument says.
     once FILE quiet    writes nothing and ends with 2
     once FILE noisy    writes "once: refused" to its error output and ends with 1
     once FILE pass     writes "once: done" and ends with 0
     once FILE crash    reads through a null pointer */
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 3)
        return 64;
    FILE* file = fopen(argv[1], "a");
    if (!file)
        return 65;
    fputs("started\n", file);
    fclose(file);
    if (strcmp(argv[2], "noisy") == 0) {
        fputs("once: refused\n", stderr);
        return 1;
    }
    if (strcmp(argv[2], "pass") == 0) {
        puts("once: done");
        return 0;
    }
    if (strcmp(argv[2], "crash") == 0) {
        volatile int* nowhere = NULL;
        return *nowhere;
    }
    return 2;
}

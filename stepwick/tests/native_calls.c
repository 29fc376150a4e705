/* C code of the debuggee as a C compiler builds it for a release (-O2, no frame pointers), which
   calls back into the program's routines: the engine finds its frames by the image's unwind table
   alone. */
long long native_through(long long (*routine)(void* Current, long long n), void* Current, long long n);

long long native_through(long long (*routine)(void* Current, long long n), void* Current, long long n) {
    volatile long long kept = n; /* a frame of its own, and a call that is no jump */
    long long result = routine(Current, n);
    return result + kept;
}

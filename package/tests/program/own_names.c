/* A program's own names beside the run time's header: a function of its own called bind (which
   the sockets library of the whole <windows.h> also declares) compiles. */
#include <zvrt/zvrt30.h>

int bind(int socket);
int bind(int socket) {
    return socket;
}

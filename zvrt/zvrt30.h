/* The exported functions of zvrt30.dll, the run time that shows a program's forms for its
   objects: the plain C functions that Eiffel programs call, and the native methods of the Java
   class bk.zvlocal.DisplayManager. Plain C (C99 and later) and C++ alike. Every call into the
   program goes through the native-interface table that it registers first (zvjni.h, which says how
   an Eiffel program's table is called). Texts handed out live in buffers of the library until the
   next call that fills the same buffer. All of it runs on the program's user-interface thread
   (for a Java program, the thread that called the init), one call at a time. Texts handed in and
   out (class and feature names, file names, the program's strings) are in the system's ANSI code
   page, which the windows show: a UTF-8 text shows as other characters.

   "Object" is a handle of the program's own (zvjni.h); the run time uses it only while one of its
   forms is open. An identity is the object a widget shows, as its value expression reads it from
   the form's object, or the form's own object for the form.

   Boxes of the run time's own end the process where they say so: a fatal box ends it at once with
   exit code -1; an assertion box ends it when Yes is answered. */
#pragma once

#include "zvjni.h"

/* The handle and number types alone: the whole <windows.h> would bring sockets and much else into
   the program's own names. */
#include <windef.h>

#ifdef ZVRT30_BUILD
#define ZVRT30_API __declspec(dllexport)
#else
#define ZVRT30_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Registers the program's table for the whole process (the later of this and the Java init wins);
   Eiffel programs call it first. Gives the table back. A table whose GetVersion answers neither
   ZV_EIFFEL_HOST_VERSION nor a Java machine's interface version (JNI_VERSION_1_1 and later) is told
   in a box, and then taken for a Java machine's. */
ZVRT30_API JNIEnv* set_ni_table(JNIEnv* env);

/* Shows form number n of the class for the object and runs its loop until it closes: 1 accepted, 0
   cancelled. The class name is looked up with each "." read as "/"; the caller's text is only read.
   A null object is refused with a box naming the export, and 0. No resource file, or no form of
   that number in any, is a fatal box. Each value the user changes is written into the object
   once its field's checks take it (a refused one is given back at once), so after a cancel (Cancel,
   Escape, the close box) the object holds the values the user left earlier fields with; the field
   being edited and an open list-view cell write nothing, the form is not checked, and
   data_was_accepted is 0. A form shown once per object that is up for the object already, under
   any form (those of the independent display too), is brought forward instead (left where it is
   while a modal form over it keeps it disabled), and the call answers 1. */
ZVRT30_API unsigned char zvrt_display_form(jobject object, const char* className, int formNumber);
/* The same set-up and lookup, but the form is shown without a loop of its own and the call returns
   at once; the program's own message loop drives the form. Any loop that takes the thread's
   messages and dispatches them will do: the run time gives the keys meant for its forms (Tab,
   Escape, Enter, the mnemonics, the page keys and the accelerators) their handling as the loop
   takes them, so the loop needs no dialog handling of its own (one that has it does no harm). What
   the user is typing in a field is written (or refused), as when the focus leaves it, once the
   user goes to another window of the run time's forms. */
ZVRT30_API unsigned char zvrt_independed_display_form(jobject object, const char* className, int formNumber);
/* Closes the form that shows the object, accepting (1: every widget and the form are validated
   first) or cancelling (0), with its child forms: 1 closed, 0 when validation refused. A form of
   the object other than the active one, wherever it is (also among several forms of the
   independent display), gives non-zero when found. No such form: the assertion box "Nothing to
   close.". */
ZVRT30_API int zvrt_close_form(jobject object, unsigned char accept);
/* Reads again from the program the widgets that show the identity (or, for the identity of a form,
   those of its widgets that update themselves, every one when flag is non-zero), in every open
   form. The field the user is typing in is written (or refused) first, as when the focus leaves
   it, and keeps its text and caret; a focused field the user has not changed since it was
   shown shows the program's value like any other. No form: the assertion box "No form active". */
ZVRT30_API void zvrt_update_widget(jobject identity, int flag);
/* Binds a form and every widget under it (not its child forms) to another object: the top form
   when it shows an object of the other object's class, else the form shown last of those that no
   other form holds and that show one (so with forms of the independent display of two classes up,
   the form of that class), else the top form. What the user is typing in that form is first
   written (or refused) into the object it was typed for, as when the focus leaves the field; a
   value refused so, or refused just before, is told in its box but gives way to the other object's
   value, so that it never reaches the other object. The other fields show the other object at the
   next zvrt_update_widget. No form: the assertion box "No form active". */
ZVRT30_API void zvrt_reattach(jobject object);
/* Validates the widgets of the active form that show the identity (for a form's identity the form,
   and with all non-zero its widgets too), showing no box when silent is non-zero: 1 valid, 0 not.
   No form: the assertion box "No form active"; no such widget: "No widgets found to validate." and
   1. */
ZVRT30_API int zvrt_validate_widget(jobject identity, int all, int silent);
/* Paints every window of the thread that waits for it, each once; always 0. */
ZVRT30_API int zvrt_peek_messages(void);
/* The resource files the forms are looked for in, the last added first: a resource of that name
   in the program's module, a file, or a file of that name beside the program; they may be named
   before the first display. A name that is found nowhere is an assertion box, and so is a file
   that cannot be read, the box naming it and saying why. The default file, asked last and never
   removed, is the one the program's "-=" or "/=" argument names, else ZV.ZVF, where it exists. */
ZVRT30_API void zvrt_add_res_file(const char* name);
/* Takes the file of that name out of the list: 1. A null name, one never added and the default
   file are left as they were, with no box: 0. */
ZVRT30_API int zvrt_remove_res_file(const char* name);
/* Form windows take their icons from this module's icon when both are non-zero; gives the id back. */
ZVRT30_API int zvrt_set_icon(HINSTANCE module, int iconId);

/* The system's open-file and save-file dialogs: the filter's descriptions and patterns separated
   and ended by "|" (turned into zero characters in place); the flags go to the dialog as given;
   the chosen path, or null. */
ZVRT30_API const char* zvrt_get_open_fname(char* filter, const char* title, const char* defaultExtension,
                                           DWORD flags);
ZVRT30_API const char* zvrt_get_save_fname(char* filter, const char* title, const char* initialName,
                                           const char* defaultExtension, DWORD flags);
/* The system's folder browser with a "&New Folder" button; the chosen folder, or null. */
ZVRT30_API const char* browse_folder_name(HWND owner, const char* title, const char* initialFolder,
                                          UINT flags);

/* The native methods of bk.zvlocal.DisplayManager. Java programs call init first; every later
   call reaches the program through the environment given to init, not the one it is called with
   (env and cls are ignored). */
ZVRT30_API JNIEnv* JNICALL Java_bk_zvlocal_DisplayManager_init(JNIEnv* env, jclass cls);
/* As zvrt_display_form. A program that named no resource file gets, at its first display,
   "<class name>.zvf". */
ZVRT30_API jboolean JNICALL Java_bk_zvlocal_DisplayManager_display(JNIEnv* env, jclass cls, jobject object,
                                                                   jstring className, jint formNumber);
/* zvrt_close_form with 1 and with 0. */
ZVRT30_API jint JNICALL Java_bk_zvlocal_DisplayManager_accept(JNIEnv* env, jclass cls, jobject object);
ZVRT30_API jint JNICALL Java_bk_zvlocal_DisplayManager_cancel(JNIEnv* env, jclass cls, jobject object);
ZVRT30_API void JNICALL Java_bk_zvlocal_DisplayManager_addResourceFile(JNIEnv* env, jclass cls, jstring name);
ZVRT30_API void JNICALL Java_bk_zvlocal_DisplayManager_removeResourceFile(JNIEnv* env, jclass cls,
                                                                          jstring name);

#ifdef __cplusplus
}
#endif

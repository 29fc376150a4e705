// The last-resort boxes of the run time: the fatal error box that ends the process, and the
// assertion boxes that let the user end it. Their texts are in the program's form (HostText.h), as
// a form's title and a class name are.
#pragma once

#ifdef __FILE_NAME__
#define ZVRT_SOURCE_FILE __FILE_NAME__
#else
#define ZVRT_SOURCE_FILE __FILE__
#endif

// Checks a condition the run time relies on; a failure shows the assertion box.
#define ZVRT_ASSERT(condition) ((condition) ? (void)0 : (void)zvrt_assert(ZVRT_SOURCE_FILE, __LINE__))

[[noreturn]] void zvrt_fatal_error(const char* text);
[[noreturn]] void zvrt_fatal_error2(const char* text, const char* detail);

// Each answers IDNO when the user goes on; Yes ends the process with exit code -1.
int zvrt_assert(const char* file, int line);
int zvrt_assert_msg(const char* message, const char* file, int line);
int zvrt_assert_msg2(const char* message, const char* detail, const char* file, int line);

// The native-interface table through which zvrt30, the builder's Java repository and our stand-ins
// for the calling programs talk: the documented slot numbering in its 64-bit layout (every handle
// pointer-sized, an 8-byte value cell), and the invocation interface as far as our programs use it.
#pragma once

/* Plain C (C99 and later) and C++ alike: C sees every handle as an opaque struct pointer, C++ also
   the handle kinds as classes derived from the object kind, as the interface's conversions expect
   (a class or a string is an object). */
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

/* x64 has one calling convention; the 32-bit system called the table with stdcall. */
#if defined(_WIN32) && !defined(_WIN64)
#define JNICALL __stdcall
#else
#define JNICALL
#endif
#if defined(_WIN32)
// On Windows this puts the function in the library's export table, so that it can be looked up by
// name at run time. Elsewhere the macro is empty and the build's symbol visibility decides whether
// the name can be found.
#define JNIEXPORT __declspec(dllexport)
#else
#define JNIEXPORT
#endif

// One unsigned byte, so a wider value is cut to its low 8 bits when stored: 256 becomes 0 and
// reads as false. Store the result of a comparison, or JNI_TRUE or JNI_FALSE, not a flag mask.
typedef uint8_t jboolean;
// Signed whatever the compiler makes of plain char: the byte 0xFF reads as -1, so mask with 0xFF
// before using one as an index or widening it to an unsigned value.
typedef int8_t jbyte;
// One UTF-16 code unit, not a whole character: a character beyond U+FFFF takes two. In C++ it is a
// type distinct from wchar_t even where both have 16 bits, so passing wide text to NewString needs
// a cast.
typedef uint16_t jchar;
typedef int16_t jshort;
// 32 bits on every platform, so a 64-bit pointer or handle does not fit in it. Use jlong where one
// has to travel as a number.
typedef int32_t jint;
// 64 bits even where long has only 32, as on 64-bit Windows; wide enough for any pointer of either
// layout.
typedef int64_t jlong;
typedef float jfloat;
typedef double jdouble;
// Lengths, counts and start indexes are signed 32-bit numbers, so the largest is 2147483647. Check
// a size_t against that before narrowing it, or a large length turns negative.
typedef jint jsize;

/* Opaque handles the calling program gives out and takes back. */
#ifdef __cplusplus
struct ZvJniObject {};
// Empty, because only pointers to these kinds are used and nothing is read through them. Deriving
// from the object kind lets a jclass be passed where a jobject is expected without a cast; the way
// back needs a static_cast, which checks nothing at run time.
struct ZvJniClass : ZvJniObject {};
struct ZvJniThrowable : ZvJniObject {};
struct ZvJniString : ZvJniObject {};
struct ZvJniArray : ZvJniObject {};
// The element kinds derive from the array kind and not straight from the object kind. So
// GetArrayLength takes any of them, while handing a jfloatArray to GetIntArrayElements is a
// compile error in C++.
struct ZvJniObjectArray : ZvJniArray {};
struct ZvJniBooleanArray : ZvJniArray {};
struct ZvJniByteArray : ZvJniArray {};
struct ZvJniCharArray : ZvJniArray {};
struct ZvJniShortArray : ZvJniArray {};
struct ZvJniIntArray : ZvJniArray {};
struct ZvJniLongArray : ZvJniArray {};
struct ZvJniFloatArray : ZvJniArray {};
struct ZvJniDoubleArray : ZvJniArray {};

// The value is a token that belongs to the side that gave it out. Two different handles may name
// the same object, so compare objects with IsSameObject and not with ==, and test only for null
// directly.
typedef ZvJniObject* jobject;
// Converting this to jobject keeps the pointer value, since the kinds use single inheritance from
// an empty base; the distinction exists only for the compiler.
typedef ZvJniClass* jclass;
typedef ZvJniThrowable* jthrowable;
typedef ZvJniString* jstring;
typedef ZvJniArray* jarray;
typedef ZvJniObjectArray* jobjectArray;
typedef ZvJniBooleanArray* jbooleanArray;
typedef ZvJniByteArray* jbyteArray;
typedef ZvJniCharArray* jcharArray;
typedef ZvJniShortArray* jshortArray;
typedef ZvJniIntArray* jintArray;
typedef ZvJniLongArray* jlongArray;
typedef ZvJniFloatArray* jfloatArray;
typedef ZvJniDoubleArray* jdoubleArray;
#else
// Here the struct is only declared, never defined, so C code cannot dereference a handle by
// mistake.
typedef struct ZvJniObject* jobject;
// In C the class, throwable and string handles are all the same type as jobject. Mixing them up
// compiles without a warning, so errors that C++ would reject show up only at run time.
typedef jobject jclass;
typedef jobject jthrowable;
typedef jobject jstring;
typedef jobject jarray;
// Likewise every array handle is one type in C: nothing stops a jintArray from reaching a slot
// meant for jbyteArray.
typedef jarray jobjectArray;
typedef jarray jbooleanArray;
typedef jarray jbyteArray;
typedef jarray jcharArray;
typedef jarray jshortArray;
typedef jarray jintArray;
typedef jarray jlongArray;
typedef jarray jfloatArray;
typedef jarray jdoubleArray;
#endif
// A weak global reference does not keep its object alive. Turn it into a strong reference with
// NewLocalRef and test the result for null before use, and free it with DeleteWeakGlobalRef; the
// type is plain jobject in both languages, so the compiler does not catch the wrong delete call.
typedef jobject jweak;
// Not an object reference: it is neither deleted nor turned into a global one, and it may be
// cached while its class stays loaded. Static fields use the same type, so an ID from
// GetStaticFieldID must go only to the static slots.
typedef struct ZvJniFieldId* jfieldID;
// As with field IDs, the type does not tell a static method from an instance one. The ID must come
// from GetStaticMethodID for the CallStatic slots and from GetMethodID for the others,
// constructors included, which are looked up as "<init>" with a V result.
typedef struct ZvJniMethodId* jmethodID;

/* One value of any type: the member in use follows from a signature letter. */
typedef union jvalue {
    // All members start at the same address, and writing a short one leaves the remaining bytes of
    // the cell as they were. Clear the cell first if the reader may take it through a wider
    // member.
    jboolean z;
    jbyte b;
    jchar c;
    jshort s;
    // Example for a little-endian machine: in a cell whose bytes are all 0xFF, storing 5 here and
    // then reading j gives 0xFFFFFFFF00000005, not 5. Store through j when the other side reads a
    // long.
    jint i;
    // This and the double need 8 bytes in either layout, which is why the cell has the same size
    // in a 32-bit build.
    jlong j;
    jfloat f;
    jdouble d;
    // Fills the whole cell in the 64-bit layout but only half of it in a 32-bit one.
    jobject l;
} jvalue;

// What GetObjectRefType answers. The kind decides which delete function fits the handle:
// DeleteLocalRef, DeleteGlobalRef or DeleteWeakGlobalRef.
typedef enum jobjectRefType {
    // Also the answer for a null handle, so it does not by itself mean that a reference was
    // deleted.
    JNIInvalidRefType = 0,
    // Good only on the thread that received it and, inside a native method, only until that method
    // returns. Keep a global reference to use the object later or on another thread.
    JNILocalRefType = 1,
    // Lives until DeleteGlobalRef and may be used from any thread; until then the object cannot be
    // collected.
    JNIGlobalRefType = 2,
    JNIWeakGlobalRefType = 3
} jobjectRefType;

// One entry of the array given to RegisterNatives, whose last argument is the number of entries:
// there is no end marker.
typedef struct JNINativeMethod {
    // Not const, so in C++ a string literal needs a cast here.
    char* name;
    // The full descriptor, result included, since overloads share a name. For example
    // "(Ljava/lang/Object;)I" takes one object and returns an int.
    char* signature;
    // Untyped, so the compiler cannot check it against the signature. The function must be JNICALL
    // and take the environment first, then the object, or the class for a static method, then the
    // declared parameters.
    void* fnPtr;
} JNINativeMethod;

#define JNI_FALSE 0
// Other nonzero bytes are also true in C, so test a jboolean for nonzero and do not compare it
// with this constant.
#define JNI_TRUE 1
// Success is zero and the failures are negative. Compare the result with JNI_OK; used as a plain
// condition, it would read the wrong way round.
#define JNI_OK 0
#define JNI_ERR (-1)
// GetEnv answers this when the calling thread is not attached to the machine; the cure is
// AttachCurrentThread, not another try.
#define JNI_EDETACHED (-2)
// The version asked for is not supported; asking for a lower one may succeed.
#define JNI_EVERSION (-3)
// A mode for the ReleaseXxxArrayElements slots: the elements are copied back but the buffer stays
// valid, so another release call has to follow. Mode 0 copies back and frees in a single call.
#define JNI_COMMIT 1
// Frees the buffer without copying back. It undoes changes only if the elements were a copy; when
// the Get call reported through its jboolean that they were not, the writes have already reached
// the array.
#define JNI_ABORT 2
// The major number is in the upper 16 bits and the minor one in the lower, so versions can be
// compared as plain integers: 0x00010001 is below 0x00010002.
#define JNI_VERSION_1_1 0x00010001
#define JNI_VERSION_1_2 0x00010002

/* What an Eiffel program's table answers to GetVersion; any other answer is a Java virtual machine. */
#define ZV_EIFFEL_HOST_VERSION 0xEFFE

/* An environment is a pointer to the table, and every function takes the environment first:
   (*env)->FindClass(env, "bk/zvlocal/DisplayManager"). */
typedef const struct JniFunctionTable* JNIEnv;
// Called in the same way as an environment: (*vm)->GetEnv(vm, &env, version). Unlike an
// environment, which belongs to one thread, this pointer may be kept and shared between threads,
// so it is the one to store for later callbacks.
typedef const struct JniInvokeTable* JavaVM;

/* How the run time calls an Eiffel program's table (GetVersion answering ZV_EIFFEL_HOST_VERSION)
   in this 64-bit build: it asks for every attribute and constant under "I", or "D" for the REAL and
   DOUBLE kinds, and for routines under "()I", "()V" or "()D", as on the 32-bit system; but it then
   reads and writes every value that is not a double, INTEGER and BOOLEAN included, through the long
   slots GetLongField and SetLongField (and their static forms), and calls "()I" routines through
   CallLongMethodA, so that a reference stays whole. The int and boolean slots serve only the names
   the run time agrees with every program: SetIntField writes sys_id ("I", the active form's window
   as 32 bits) and hWnd of a displayable object ("I"; a field found only under "J" gets the handle
   whole through SetLongField), GetIntField reads lower of an Eiffel array ("I"), and
   SetBooleanField writes data_was_accepted ("Z"). A Java virtual machine gets the slots of each
   field's own signature. */
// Every slot of the table in order: SLOT(number, result, name, (parameters)); the four reserved
// slots come first.
// clang-format off
#define ZV_JNI_FUNCTION_TABLE(RESERVED, SLOT) \
    RESERVED(0) RESERVED(1) RESERVED(2) RESERVED(3) \
    SLOT(4, jint, GetVersion, (JNIEnv*)) \
    SLOT(5, jclass, DefineClass, (JNIEnv*, const char*, jobject, const jbyte*, jsize)) \
    SLOT(6, jclass, FindClass, (JNIEnv*, const char*)) \
    SLOT(7, jmethodID, FromReflectedMethod, (JNIEnv*, jobject)) \
    SLOT(8, jfieldID, FromReflectedField, (JNIEnv*, jobject)) \
    SLOT(9, jobject, ToReflectedMethod, (JNIEnv*, jclass, jmethodID, jboolean)) \
    SLOT(10, jclass, GetSuperclass, (JNIEnv*, jclass)) \
    SLOT(11, jboolean, IsAssignableFrom, (JNIEnv*, jclass, jclass)) \
    SLOT(12, jobject, ToReflectedField, (JNIEnv*, jclass, jfieldID, jboolean)) \
    SLOT(13, jint, Throw, (JNIEnv*, jthrowable)) \
    SLOT(14, jint, ThrowNew, (JNIEnv*, jclass, const char*)) \
    SLOT(15, jthrowable, ExceptionOccurred, (JNIEnv*)) \
    SLOT(16, void, ExceptionDescribe, (JNIEnv*)) \
    SLOT(17, void, ExceptionClear, (JNIEnv*)) \
    SLOT(18, void, FatalError, (JNIEnv*, const char*)) \
    SLOT(19, jint, PushLocalFrame, (JNIEnv*, jint)) \
    SLOT(20, jobject, PopLocalFrame, (JNIEnv*, jobject)) \
    SLOT(21, jobject, NewGlobalRef, (JNIEnv*, jobject)) \
    SLOT(22, void, DeleteGlobalRef, (JNIEnv*, jobject)) \
    SLOT(23, void, DeleteLocalRef, (JNIEnv*, jobject)) \
    SLOT(24, jboolean, IsSameObject, (JNIEnv*, jobject, jobject)) \
    SLOT(25, jobject, NewLocalRef, (JNIEnv*, jobject)) \
    SLOT(26, jint, EnsureLocalCapacity, (JNIEnv*, jint)) \
    SLOT(27, jobject, AllocObject, (JNIEnv*, jclass)) \
    SLOT(28, jobject, NewObject, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(29, jobject, NewObjectV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(30, jobject, NewObjectA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(31, jclass, GetObjectClass, (JNIEnv*, jobject)) \
    SLOT(32, jboolean, IsInstanceOf, (JNIEnv*, jobject, jclass)) \
    SLOT(33, jmethodID, GetMethodID, (JNIEnv*, jclass, const char*, const char*)) \
    SLOT(34, jobject, CallObjectMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(35, jobject, CallObjectMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(36, jobject, CallObjectMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(37, jboolean, CallBooleanMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(38, jboolean, CallBooleanMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(39, jboolean, CallBooleanMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(40, jbyte, CallByteMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(41, jbyte, CallByteMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(42, jbyte, CallByteMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(43, jchar, CallCharMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(44, jchar, CallCharMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(45, jchar, CallCharMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(46, jshort, CallShortMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(47, jshort, CallShortMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(48, jshort, CallShortMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(49, jint, CallIntMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(50, jint, CallIntMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(51, jint, CallIntMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(52, jlong, CallLongMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(53, jlong, CallLongMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(54, jlong, CallLongMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(55, jfloat, CallFloatMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(56, jfloat, CallFloatMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(57, jfloat, CallFloatMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(58, jdouble, CallDoubleMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(59, jdouble, CallDoubleMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(60, jdouble, CallDoubleMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(61, void, CallVoidMethod, (JNIEnv*, jobject, jmethodID, ...)) \
    SLOT(62, void, CallVoidMethodV, (JNIEnv*, jobject, jmethodID, va_list)) \
    SLOT(63, void, CallVoidMethodA, (JNIEnv*, jobject, jmethodID, const jvalue*)) \
    SLOT(64, jobject, CallNonvirtualObjectMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(65, jobject, CallNonvirtualObjectMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(66, jobject, CallNonvirtualObjectMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(67, jboolean, CallNonvirtualBooleanMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(68, jboolean, CallNonvirtualBooleanMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(69, jboolean, CallNonvirtualBooleanMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(70, jbyte, CallNonvirtualByteMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(71, jbyte, CallNonvirtualByteMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(72, jbyte, CallNonvirtualByteMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(73, jchar, CallNonvirtualCharMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(74, jchar, CallNonvirtualCharMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(75, jchar, CallNonvirtualCharMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(76, jshort, CallNonvirtualShortMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(77, jshort, CallNonvirtualShortMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(78, jshort, CallNonvirtualShortMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(79, jint, CallNonvirtualIntMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(80, jint, CallNonvirtualIntMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(81, jint, CallNonvirtualIntMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(82, jlong, CallNonvirtualLongMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(83, jlong, CallNonvirtualLongMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(84, jlong, CallNonvirtualLongMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(85, jfloat, CallNonvirtualFloatMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(86, jfloat, CallNonvirtualFloatMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(87, jfloat, CallNonvirtualFloatMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(88, jdouble, CallNonvirtualDoubleMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(89, jdouble, CallNonvirtualDoubleMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(90, jdouble, CallNonvirtualDoubleMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(91, void, CallNonvirtualVoidMethod, (JNIEnv*, jobject, jclass, jmethodID, ...)) \
    SLOT(92, void, CallNonvirtualVoidMethodV, (JNIEnv*, jobject, jclass, jmethodID, va_list)) \
    SLOT(93, void, CallNonvirtualVoidMethodA, (JNIEnv*, jobject, jclass, jmethodID, const jvalue*)) \
    SLOT(94, jfieldID, GetFieldID, (JNIEnv*, jclass, const char*, const char*)) \
    SLOT(95, jobject, GetObjectField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(96, jboolean, GetBooleanField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(97, jbyte, GetByteField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(98, jchar, GetCharField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(99, jshort, GetShortField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(100, jint, GetIntField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(101, jlong, GetLongField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(102, jfloat, GetFloatField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(103, jdouble, GetDoubleField, (JNIEnv*, jobject, jfieldID)) \
    SLOT(104, void, SetObjectField, (JNIEnv*, jobject, jfieldID, jobject)) \
    SLOT(105, void, SetBooleanField, (JNIEnv*, jobject, jfieldID, jboolean)) \
    SLOT(106, void, SetByteField, (JNIEnv*, jobject, jfieldID, jbyte)) \
    SLOT(107, void, SetCharField, (JNIEnv*, jobject, jfieldID, jchar)) \
    SLOT(108, void, SetShortField, (JNIEnv*, jobject, jfieldID, jshort)) \
    SLOT(109, void, SetIntField, (JNIEnv*, jobject, jfieldID, jint)) \
    SLOT(110, void, SetLongField, (JNIEnv*, jobject, jfieldID, jlong)) \
    SLOT(111, void, SetFloatField, (JNIEnv*, jobject, jfieldID, jfloat)) \
    SLOT(112, void, SetDoubleField, (JNIEnv*, jobject, jfieldID, jdouble)) \
    SLOT(113, jmethodID, GetStaticMethodID, (JNIEnv*, jclass, const char*, const char*)) \
    SLOT(114, jobject, CallStaticObjectMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(115, jobject, CallStaticObjectMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(116, jobject, CallStaticObjectMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(117, jboolean, CallStaticBooleanMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(118, jboolean, CallStaticBooleanMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(119, jboolean, CallStaticBooleanMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(120, jbyte, CallStaticByteMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(121, jbyte, CallStaticByteMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(122, jbyte, CallStaticByteMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(123, jchar, CallStaticCharMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(124, jchar, CallStaticCharMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(125, jchar, CallStaticCharMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(126, jshort, CallStaticShortMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(127, jshort, CallStaticShortMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(128, jshort, CallStaticShortMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(129, jint, CallStaticIntMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(130, jint, CallStaticIntMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(131, jint, CallStaticIntMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(132, jlong, CallStaticLongMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(133, jlong, CallStaticLongMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(134, jlong, CallStaticLongMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(135, jfloat, CallStaticFloatMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(136, jfloat, CallStaticFloatMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(137, jfloat, CallStaticFloatMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(138, jdouble, CallStaticDoubleMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(139, jdouble, CallStaticDoubleMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(140, jdouble, CallStaticDoubleMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(141, void, CallStaticVoidMethod, (JNIEnv*, jclass, jmethodID, ...)) \
    SLOT(142, void, CallStaticVoidMethodV, (JNIEnv*, jclass, jmethodID, va_list)) \
    SLOT(143, void, CallStaticVoidMethodA, (JNIEnv*, jclass, jmethodID, const jvalue*)) \
    SLOT(144, jfieldID, GetStaticFieldID, (JNIEnv*, jclass, const char*, const char*)) \
    SLOT(145, jobject, GetStaticObjectField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(146, jboolean, GetStaticBooleanField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(147, jbyte, GetStaticByteField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(148, jchar, GetStaticCharField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(149, jshort, GetStaticShortField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(150, jint, GetStaticIntField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(151, jlong, GetStaticLongField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(152, jfloat, GetStaticFloatField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(153, jdouble, GetStaticDoubleField, (JNIEnv*, jclass, jfieldID)) \
    SLOT(154, void, SetStaticObjectField, (JNIEnv*, jclass, jfieldID, jobject)) \
    SLOT(155, void, SetStaticBooleanField, (JNIEnv*, jclass, jfieldID, jboolean)) \
    SLOT(156, void, SetStaticByteField, (JNIEnv*, jclass, jfieldID, jbyte)) \
    SLOT(157, void, SetStaticCharField, (JNIEnv*, jclass, jfieldID, jchar)) \
    SLOT(158, void, SetStaticShortField, (JNIEnv*, jclass, jfieldID, jshort)) \
    SLOT(159, void, SetStaticIntField, (JNIEnv*, jclass, jfieldID, jint)) \
    SLOT(160, void, SetStaticLongField, (JNIEnv*, jclass, jfieldID, jlong)) \
    SLOT(161, void, SetStaticFloatField, (JNIEnv*, jclass, jfieldID, jfloat)) \
    SLOT(162, void, SetStaticDoubleField, (JNIEnv*, jclass, jfieldID, jdouble)) \
    SLOT(163, jstring, NewString, (JNIEnv*, const jchar*, jsize)) \
    SLOT(164, jsize, GetStringLength, (JNIEnv*, jstring)) \
    SLOT(165, const jchar*, GetStringChars, (JNIEnv*, jstring, jboolean*)) \
    SLOT(166, void, ReleaseStringChars, (JNIEnv*, jstring, const jchar*)) \
    SLOT(167, jstring, NewStringUTF, (JNIEnv*, const char*)) \
    SLOT(168, jsize, GetStringUTFLength, (JNIEnv*, jstring)) \
    SLOT(169, const char*, GetStringUTFChars, (JNIEnv*, jstring, jboolean*)) \
    SLOT(170, void, ReleaseStringUTFChars, (JNIEnv*, jstring, const char*)) \
    SLOT(171, jsize, GetArrayLength, (JNIEnv*, jarray)) \
    SLOT(172, jobjectArray, NewObjectArray, (JNIEnv*, jsize, jclass, jobject)) \
    SLOT(173, jobject, GetObjectArrayElement, (JNIEnv*, jobjectArray, jsize)) \
    SLOT(174, void, SetObjectArrayElement, (JNIEnv*, jobjectArray, jsize, jobject)) \
    SLOT(175, jbooleanArray, NewBooleanArray, (JNIEnv*, jsize)) \
    SLOT(176, jbyteArray, NewByteArray, (JNIEnv*, jsize)) \
    SLOT(177, jcharArray, NewCharArray, (JNIEnv*, jsize)) \
    SLOT(178, jshortArray, NewShortArray, (JNIEnv*, jsize)) \
    SLOT(179, jintArray, NewIntArray, (JNIEnv*, jsize)) \
    SLOT(180, jlongArray, NewLongArray, (JNIEnv*, jsize)) \
    SLOT(181, jfloatArray, NewFloatArray, (JNIEnv*, jsize)) \
    SLOT(182, jdoubleArray, NewDoubleArray, (JNIEnv*, jsize)) \
    SLOT(183, jboolean*, GetBooleanArrayElements, (JNIEnv*, jbooleanArray, jboolean*)) \
    SLOT(184, jbyte*, GetByteArrayElements, (JNIEnv*, jbyteArray, jboolean*)) \
    SLOT(185, jchar*, GetCharArrayElements, (JNIEnv*, jcharArray, jboolean*)) \
    SLOT(186, jshort*, GetShortArrayElements, (JNIEnv*, jshortArray, jboolean*)) \
    SLOT(187, jint*, GetIntArrayElements, (JNIEnv*, jintArray, jboolean*)) \
    SLOT(188, jlong*, GetLongArrayElements, (JNIEnv*, jlongArray, jboolean*)) \
    SLOT(189, jfloat*, GetFloatArrayElements, (JNIEnv*, jfloatArray, jboolean*)) \
    SLOT(190, jdouble*, GetDoubleArrayElements, (JNIEnv*, jdoubleArray, jboolean*)) \
    SLOT(191, void, ReleaseBooleanArrayElements, (JNIEnv*, jbooleanArray, jboolean*, jint)) \
    SLOT(192, void, ReleaseByteArrayElements, (JNIEnv*, jbyteArray, jbyte*, jint)) \
    SLOT(193, void, ReleaseCharArrayElements, (JNIEnv*, jcharArray, jchar*, jint)) \
    SLOT(194, void, ReleaseShortArrayElements, (JNIEnv*, jshortArray, jshort*, jint)) \
    SLOT(195, void, ReleaseIntArrayElements, (JNIEnv*, jintArray, jint*, jint)) \
    SLOT(196, void, ReleaseLongArrayElements, (JNIEnv*, jlongArray, jlong*, jint)) \
    SLOT(197, void, ReleaseFloatArrayElements, (JNIEnv*, jfloatArray, jfloat*, jint)) \
    SLOT(198, void, ReleaseDoubleArrayElements, (JNIEnv*, jdoubleArray, jdouble*, jint)) \
    SLOT(199, void, GetBooleanArrayRegion, (JNIEnv*, jbooleanArray, jsize, jsize, jboolean*)) \
    SLOT(200, void, GetByteArrayRegion, (JNIEnv*, jbyteArray, jsize, jsize, jbyte*)) \
    SLOT(201, void, GetCharArrayRegion, (JNIEnv*, jcharArray, jsize, jsize, jchar*)) \
    SLOT(202, void, GetShortArrayRegion, (JNIEnv*, jshortArray, jsize, jsize, jshort*)) \
    SLOT(203, void, GetIntArrayRegion, (JNIEnv*, jintArray, jsize, jsize, jint*)) \
    SLOT(204, void, GetLongArrayRegion, (JNIEnv*, jlongArray, jsize, jsize, jlong*)) \
    SLOT(205, void, GetFloatArrayRegion, (JNIEnv*, jfloatArray, jsize, jsize, jfloat*)) \
    SLOT(206, void, GetDoubleArrayRegion, (JNIEnv*, jdoubleArray, jsize, jsize, jdouble*)) \
    SLOT(207, void, SetBooleanArrayRegion, (JNIEnv*, jbooleanArray, jsize, jsize, const jboolean*)) \
    SLOT(208, void, SetByteArrayRegion, (JNIEnv*, jbyteArray, jsize, jsize, const jbyte*)) \
    SLOT(209, void, SetCharArrayRegion, (JNIEnv*, jcharArray, jsize, jsize, const jchar*)) \
    SLOT(210, void, SetShortArrayRegion, (JNIEnv*, jshortArray, jsize, jsize, const jshort*)) \
    SLOT(211, void, SetIntArrayRegion, (JNIEnv*, jintArray, jsize, jsize, const jint*)) \
    SLOT(212, void, SetLongArrayRegion, (JNIEnv*, jlongArray, jsize, jsize, const jlong*)) \
    SLOT(213, void, SetFloatArrayRegion, (JNIEnv*, jfloatArray, jsize, jsize, const jfloat*)) \
    SLOT(214, void, SetDoubleArrayRegion, (JNIEnv*, jdoubleArray, jsize, jsize, const jdouble*)) \
    SLOT(215, jint, RegisterNatives, (JNIEnv*, jclass, const JNINativeMethod*, jint)) \
    SLOT(216, jint, UnregisterNatives, (JNIEnv*, jclass)) \
    SLOT(217, jint, MonitorEnter, (JNIEnv*, jobject)) \
    SLOT(218, jint, MonitorExit, (JNIEnv*, jobject)) \
    SLOT(219, jint, GetJavaVM, (JNIEnv*, JavaVM**)) \
    SLOT(220, void, GetStringRegion, (JNIEnv*, jstring, jsize, jsize, jchar*)) \
    SLOT(221, void, GetStringUTFRegion, (JNIEnv*, jstring, jsize, jsize, char*)) \
    SLOT(222, void*, GetPrimitiveArrayCritical, (JNIEnv*, jarray, jboolean*)) \
    SLOT(223, void, ReleasePrimitiveArrayCritical, (JNIEnv*, jarray, void*, jint)) \
    SLOT(224, const jchar*, GetStringCritical, (JNIEnv*, jstring, jboolean*)) \
    SLOT(225, void, ReleaseStringCritical, (JNIEnv*, jstring, const jchar*)) \
    SLOT(226, jweak, NewWeakGlobalRef, (JNIEnv*, jobject)) \
    SLOT(227, void, DeleteWeakGlobalRef, (JNIEnv*, jweak)) \
    SLOT(228, jboolean, ExceptionCheck, (JNIEnv*)) \
    SLOT(229, jobject, NewDirectByteBuffer, (JNIEnv*, void*, jlong)) \
    SLOT(230, void*, GetDirectBufferAddress, (JNIEnv*, jobject)) \
    SLOT(231, jlong, GetDirectBufferCapacity, (JNIEnv*, jobject)) \
    SLOT(232, jobjectRefType, GetObjectRefType, (JNIEnv*, jobject))
// clang-format on

#define ZV_JNI_RESERVED_SLOT(n) void* reserved##n;
// Turns one list entry into a function pointer member: slot 6 becomes jclass(JNICALL*
// FindClass)(JNIEnv*, const char*). The parameter list comes with its own parentheses, so its
// commas do not split the macro's arguments. The number is not used here: the place in the list
// alone decides the member's offset.
#define ZV_JNI_FUNCTION_SLOT(n, result, name, params) result(JNICALL* name) params;
// Callers built separately reach a function by its offset, so the order is a binary contract:
// FindClass is at 6 * 8 = 48 bytes in the 64-bit layout. Inserting, removing or swapping an entry
// would make such callers jump to the wrong function. An implementer fills a table of this type
// and hands out a pointer to a pointer to it; clients see it as const through JNIEnv.
struct JniFunctionTable {
    // Reserved slots take a name built from their number, reserved0 to reserved3, because struct
    // members need distinct names. Every member is one pointer, so there is no padding between
    // slots.
    ZV_JNI_FUNCTION_TABLE(ZV_JNI_RESERVED_SLOT, ZV_JNI_FUNCTION_SLOT)
};
#undef ZV_JNI_RESERVED_SLOT
#undef ZV_JNI_FUNCTION_SLOT
#ifndef __cplusplus
// C does not take a struct tag as a type name by itself; this lets C sources write
// JniFunctionTable as C++ sources do.
typedef struct JniFunctionTable JniFunctionTable;
#endif

// One more than the last slot number, 232, because counting starts at 0 and the four reserved
// slots are included. Raise it together with the list, or the size check at the end stops the
// build.
#define ZV_JNI_SLOT_COUNT 233

/* The invocation interface: a virtual machine is a pointer to this table. */
struct JniInvokeTable {
    // Three reserved pointers here, one fewer than in the function table, so the first function
    // sits at 3 * 8 = 24 bytes in the 64-bit layout.
    void* reserved0;
    void* reserved1;
    void* reserved2;
    // Waits until the calling thread is the last one left that is not a daemon, so a thread that
    // stays attached can hold it up without end.
    jint(JNICALL* DestroyJavaVM)(JavaVM* vm);
    // Stores the thread's environment in *env; the parameter is void**, so a JNIEnv** needs a cast
    // in C++. args is null or points to a JavaVMAttachArgs. On a thread that is already attached
    // the call changes nothing and gives back the existing environment.
    jint(JNICALL* AttachCurrentThread)(JavaVM* vm, void** env, void* args);
    // Ends the use of the thread's environment and its local references. A native thread that
    // attached itself has to call this before it exits, but not while Java methods are still on
    // its stack.
    jint(JNICALL* DetachCurrentThread)(JavaVM* vm);
    // Only asks and never attaches: a detached thread gets null in *env and JNI_EDETACHED. Call it
    // before attaching to learn whether this code is the one that must detach again afterwards.
    jint(JNICALL* GetEnv)(JavaVM* vm, void** env, jint version);
    // As AttachCurrentThread, except that DestroyJavaVM does not wait for the thread. It is the
    // last slot, number 7, so the table has eight pointers.
    jint(JNICALL* AttachCurrentThreadAsDaemon)(JavaVM* vm, void** env, void* args);
};

/* What AttachCurrentThread may be given: the version asked for, a thread name, a thread group. */
typedef struct JavaVMAttachArgs {
    // Set by the caller before the call, since the machine reads it to know how to take the rest
    // of the record.
    jint version;
    // May be null, which leaves the naming of the thread to the machine.
    char* name;
    // A reference to a java.lang.ThreadGroup, or null for the default one. It should be a global
    // reference, because a thread that is not attached yet has no local ones.
    jobject group;
} JavaVMAttachArgs;

/* The creation record the builder's compiler driver fills: it sets the version, asks the library
   for its defaults (which include the default class path) and replaces the class path before it
   creates the machine. */
typedef struct JavaVMClassPathArgs {
    // Comes first and is an input even to the call that fills in the defaults. In the 64-bit
    // layout 4 bytes of padding follow it, so classpath is at offset 8.
    jint version;
    // Replacing the path means storing another pointer here, not writing over the text that the
    // library supplied. The new string has to stay alive until the creation call has returned.
    char* classpath;
} JavaVMClassPathArgs;

/* The two entry points of the virtual machine library, looked up by name. */
typedef jint(JNICALL* JNI_GetDefaultJavaVMInitArgs_t)(void* args);
// On success the calling thread is already attached and *env is its environment, so no
// AttachCurrentThread is needed there. args is untyped: nothing checks that the record passed is
// the kind that its version field announces.
typedef jint(JNICALL* JNI_CreateJavaVM_t)(JavaVM** vm, void** env, void* args);

#ifdef __cplusplus
/* The layout is checked where the system itself is built, which is C++. */
static_assert(sizeof(jvalue) == 8, "the value cell is 8 bytes");
// Handles and IDs travel through pointer-sized slots and value cells, and the 64-bit calling path
// also carries references as jlong; a handle of another size would not survive that unchanged.
static_assert(sizeof(jobject) == sizeof(void*) && sizeof(jfieldID) == sizeof(void*) &&
                  sizeof(jmethodID) == sizeof(void*),
              "handles are pointer-sized");
// #n turns the number into text and joins it to the message, so a failure names the slot, for
// example "reserved slot 2", which must be at 2 * 8 = 16 bytes in the 64-bit layout.
#define ZV_JNI_CHECK_RESERVED(n)                                                                             \
    static_assert(offsetof(JniFunctionTable, reserved##n) == (n) * sizeof(void*), "reserved slot " #n);
// Compares the number written in the list with the offset the compiler gave the member:
// GetMethodID, number 33, must be at 33 * 8 = 264 bytes in the 64-bit layout. Result and
// parameters are not compared, so a change to a signature has to be checked by hand.
#define ZV_JNI_CHECK_SLOT(n, result, name, params)                                                           \
    static_assert(offsetof(JniFunctionTable, name) == (n) * sizeof(void*), "slot " #n " is " #name);
// The same list is expanded a second time, now into one assertion per slot. The members got their
// places from the order of the list, so a swapped, missing or doubled entry stops the build here.
// No semicolon follows because each assertion brings its own.
ZV_JNI_FUNCTION_TABLE(ZV_JNI_CHECK_RESERVED, ZV_JNI_CHECK_SLOT)
#undef ZV_JNI_CHECK_RESERVED
#undef ZV_JNI_CHECK_SLOT
static_assert(sizeof(JniFunctionTable) == ZV_JNI_SLOT_COUNT * sizeof(void*), "233 slots");
// For this table only the first and the last function are checked, here and below.
static_assert(offsetof(JniInvokeTable, DestroyJavaVM) == 3 * sizeof(void*), "slot 3 is DestroyJavaVM");
// Together the two checks leave room for exactly three slots in between. The order of those three,
// attach, detach and GetEnv, rests on the declaration alone.
static_assert(offsetof(JniInvokeTable, AttachCurrentThreadAsDaemon) == 7 * sizeof(void*),
              "slot 7 is AttachCurrentThreadAsDaemon");
#endif

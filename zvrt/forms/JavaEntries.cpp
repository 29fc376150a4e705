// The native methods of bk.zvlocal.DisplayManager. Each reaches the program through the environment
// stored by init, not the one it is called with.
#include "DisplayEntries.h"
#include "NativeInterface.h"

#include <string>

namespace {

bool classFileNamed = false;

// The characters of a string of the program, copied so that nothing writes into the program's own
// and released at once.
std::string Characters(jstring text) {
    JNIEnv* env = zvrt_ni();
    if (!env || !text)
        return {};
    const char* chars = (*env)->GetStringUTFChars(env, text, nullptr);
    std::string copy = chars ? chars : "";
    if (chars)
        (*env)->ReleaseStringUTFChars(env, text, chars);
    return copy;
}

} // namespace

// A program that named no resource file gets, at its first display, the one named after the class
// of its first form.
ZVRT_EXPORT jboolean JNICALL Java_bk_zvlocal_DisplayManager_display(JNIEnv*, jclass, jobject object,
                                                                    jstring className, jint formNumber) {
    if (!classFileNamed) {
        std::string file = Characters(className) + ".zvf";
        zvrt_add_res_file(file.c_str());
        classFileNamed = true;
    }
    std::string name = Characters(className);
    return zvrt_display_form(object, name.data(), formNumber);
}

ZVRT_EXPORT jint JNICALL Java_bk_zvlocal_DisplayManager_accept(JNIEnv*, jclass, jobject object) {
    return zvrt_close_form(object, 1);
}

ZVRT_EXPORT jint JNICALL Java_bk_zvlocal_DisplayManager_cancel(JNIEnv*, jclass, jobject object) {
    return zvrt_close_form(object, 0);
}

ZVRT_EXPORT void JNICALL Java_bk_zvlocal_DisplayManager_addResourceFile(JNIEnv*, jclass, jstring name) {
    std::string file = Characters(name);
    zvrt_add_res_file(file.c_str());
    classFileNamed = true;
}

ZVRT_EXPORT void JNICALL Java_bk_zvlocal_DisplayManager_removeResourceFile(JNIEnv*, jclass, jstring name) {
    std::string file = Characters(name);
    zvrt_remove_res_file(file.c_str());
}

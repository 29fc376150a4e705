// The native methods of bk.zvlocal.DisplayManager. Each reaches the program through the environment
// stored by init, not the one it is called with.
#include "HostText.h"
#include "ZvrtModule.h"
#include "zvrt30.h"

#include <string>

namespace {

bool classFileNamed = false;

// A file name for the file system, in the code page; empty when the program gives none.
std::string FileName(jstring name) {
    std::string text;
    return zvrt_host_string_text(name, text) ? zvrt_code_page_of_host(text) : std::string();
}

// A class name as the program spells it, which is how the resources name its classes.
std::string ClassName(jstring name) {
    std::string text;
    return zvrt_host_string_text(name, text) ? text : std::string();
}

} // namespace

// A program that named no resource file gets, at its first display, the one named after the class
// of its first form.
ZVRT_EXPORT jboolean JNICALL Java_bk_zvlocal_DisplayManager_display(JNIEnv*, jclass, jobject object,
                                                                    jstring className, jint formNumber) {
    if (!classFileNamed) {
        std::string file = FileName(className) + ".zvf";
        zvrt_add_res_file(file.c_str());
        classFileNamed = true;
    }
    std::string name = ClassName(className);
    return zvrt_display_form(object, name.c_str(), formNumber);
}

ZVRT_EXPORT jint JNICALL Java_bk_zvlocal_DisplayManager_accept(JNIEnv*, jclass, jobject object) {
    return zvrt_close_form(object, 1);
}

ZVRT_EXPORT jint JNICALL Java_bk_zvlocal_DisplayManager_cancel(JNIEnv*, jclass, jobject object) {
    return zvrt_close_form(object, 0);
}

ZVRT_EXPORT void JNICALL Java_bk_zvlocal_DisplayManager_addResourceFile(JNIEnv*, jclass, jstring name) {
    std::string file = FileName(name);
    zvrt_add_res_file(file.c_str());
    classFileNamed = true;
}

ZVRT_EXPORT void JNICALL Java_bk_zvlocal_DisplayManager_removeResourceFile(JNIEnv*, jclass, jstring name) {
    std::string file = FileName(name);
    zvrt_remove_res_file(file.c_str());
}

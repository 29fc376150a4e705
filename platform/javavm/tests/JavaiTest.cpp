// javai.dll loaded as the builder loads it, driven through its exported entry points and its
// native-interface table only.
#include "ClassFileWriter.h"
#include "FixtureClasses.h"
#include "JavaKit.h"
#include "StoredZipWriter.h"
#include "TempFolder.h"
#include "zvjni.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <thread>

using javafixtures::ClassFileWriter;
using javafixtures::JavaKit;
using javafixtures::StoredZipWriter;

namespace {

// One machine per process, over a kit with the fixture classes in a folder and an archive.
struct Machine {
    // The other members are plain handles and pointers with no destructor of their own, so
    // javai.dll and its machine stay in place until the process ends.
    JavaKit kit;
    HMODULE library = nullptr;
    JNI_GetDefaultJavaVMInitArgs_t defaults = nullptr;
    JNI_CreateJavaVM_t create = nullptr;
    JavaVM* vm = nullptr;
    // Null stands for every way of having no machine: the library or its export was not found, or
    // create failed. SetUp tests this one pointer.
    JNIEnv* env = nullptr;

    // The fixture files go to disk before the machine is created over a class path that names
    // them. Nothing is asserted here; a failed step leaves a null member, which SetUp turns into a
    // test failure.
    Machine() {
        // These bytes serve three files: whole as pkg/Shape, cut in half as pkg/Broken, and whole
        // again under the name pkg/Wrong.
        std::vector<uint8_t> shape = javafixtures::ShapeClass("pkg");
        kit.Write("classes/pkg/Shape.class", shape);
        // 0x0601 is public (0x0001), interface (0x0200) and abstract (0x0400). The file names
        // java/lang/Object as superclass, as interface class files do, yet reflection must answer
        // null for it.
        kit.Write("classes/pkg/Named.class",
                  ClassFileWriter("pkg/Named", "java/lang/Object", 0x0601).Bytes());
        // The first half keeps the start of the class file intact, so loading gets past the header
        // and fails on the missing rest.
        kit.Write("classes/pkg/Broken.class",
                  std::vector<uint8_t>(shape.begin(), shape.begin() + shape.size() / 2));
        // The bytes call themselves pkg/Shape, so the name found inside the file disagrees with
        // the name asked for.
        kit.Write("classes/pkg/Wrong.class", shape);
        // Its own file is well formed, but its superclass exists nowhere on the class path; the
        // load must fail with the superclass's name, not pkg/Orphan.
        kit.Write("classes/pkg/Orphan.class", ClassFileWriter("pkg/Orphan", "pkg/Missing").Bytes());
        // Only descriptors mention the missing class here, so pkg/Odd itself loads and the failure
        // waits until a field's type is asked for. 0x0001 is public, 0x0009 public and static.
        kit.Write("classes/pkg/Odd.class", ClassFileWriter("pkg/Odd", "java/lang/Object")
                                               .Field(0x0001, "lost", "Lpkg/Missing;")
                                               .Method(0x0009, "swap", "([Lpkg/Missing;I)Lpkg/Missing;")
                                               .Bytes());
        // This file is written without a constructor or methods, so those the compile tests call
        // through this class have to come from the machine.
        kit.Write("classes/bk/zvlocal/CmpInputStream.class",
                  ClassFileWriter("bk/zvlocal/CmpInputStream", "java/lang/Object").Bytes());
        // The archive begins with a bare directory entry, so a lookup must pass over an entry
        // without class data to reach pkg2/InZip.
        kit.Write("user.zip",
                  StoredZipWriter()
                      .Add("pkg2/")
                      .Add("pkg2/InZip.class", ClassFileWriter("pkg2/InZip", "java/lang/Object").Bytes())
                      .Bytes());
        library = LoadLibraryA((javafixtures::ProgramFolder() + "\\javai.dll").c_str());
        defaults = reinterpret_cast<JNI_GetDefaultJavaVMInitArgs_t>(
            reinterpret_cast<void*>(GetProcAddress(library, "JNI_GetDefaultJavaVMInitArgs")));
        create = reinterpret_cast<JNI_CreateJavaVM_t>(
            reinterpret_cast<void*>(GetProcAddress(library, "JNI_CreateJavaVM")));
        // Last the shop sample as `jar cf` compresses it.
        std::string classPath = kit.RuntimeArchive() + ";" + kit.Folder() + "\\classes;" + kit.Folder() +
                                "\\user.zip;" + ZV_JAVA_SAMPLE_DIR + "/shop.jar";
        // &classPath[0] gives a writable pointer into the string, which c_str() would not.
        // classPath has to stay alive and unchanged while create runs.
        JavaVMClassPathArgs args{JNI_VERSION_1_2, &classPath[0]};
        // A failing create may have written to env, so it is set back to null; the tests then have
        // a single sign of failure to look at.
        if (create != nullptr && create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            env = nullptr;
    }
};

// The function-local static builds the machine on the first call and hands out the same one
// afterwards. Tests must come through here, because a second create in the same process answers
// JNI_ERR.
Machine& Shared() {
    static Machine machine;
    return machine;
}

// The native interface as the repository uses it.
class Jni {
public:
    // Only stores the pointer, so a null env is accepted here; F() and whatever goes through it
    // need a real one.
    explicit Jni(JNIEnv* env) : env_(env) {}
    // A JNIEnv is itself a pointer to the function table, hence two dereferences from a JNIEnv*.
    const JniFunctionTable& F() const { return **env_; }
    JNIEnv* Env() const { return env_; }

    jclass Find(const char* name) const { return F().FindClass(env_, name); }
    // Looks the class up again on each call, which is cheap because loaded classes are kept.
    // Instance and static methods have separate lookups in the native interface, so isStatic must
    // match the method's declaration.
    jmethodID Method(const char* klass, const char* name, const char* signature,
                     bool isStatic = false) const {
        jclass c = Find(klass);
        return isStatic ? F().GetStaticMethodID(env_, c, name, signature)
                        : F().GetMethodID(env_, c, name, signature);
    }
    // Consumes its argument: the bytes are copied, given back, and the local reference is deleted,
    // so the caller must not use the string afterwards. A null string becomes "(null)", which
    // keeps it apart from an empty one.
    std::string Text(jobject string) const {
        if (string == nullptr)
            return "(null)";
        const char* chars = F().GetStringUTFChars(env_, static_cast<jstring>(string), nullptr);
        std::string text = chars;
        F().ReleaseStringUTFChars(env_, static_cast<jstring>(string), chars);
        F().DeleteLocalRef(env_, string);
        return text;
    }
    // klass is the class that declares the method, in slash form, not necessarily the class of
    // self. No arguments are passed on, so the signature must take none.
    jobject Call(jobject self, const char* klass, const char* name, const char* signature) const {
        return F().CallObjectMethod(env_, self, Method(klass, name, signature));
    }
    // Gives the reflected form with dots: java/lang/String comes back as java.lang.String, and an
    // array as [[Ljava.lang.String;.
    std::string Name(jobject klass) const {
        return Text(Call(klass, "java/lang/Class", "getName", "()Ljava/lang/String;"));
    }
    // A failed call also returns 0, so a zero alone proves nothing; the tests look at the pending
    // exception as well.
    int Int(jobject self, const char* klass, const char* name) const {
        return F().CallIntMethod(env_, self, Method(klass, name, "()I"));
    }
    // Reads the array through java.lang.reflect.Array, which boxes elements as objects if needed.
    // The length is asked once, before the first step, and an empty array gives an empty vector.
    std::vector<jobject> Items(jobject array) const {
        jclass arrays = Find("java/lang/reflect/Array");
        jmethodID length = Method("java/lang/reflect/Array", "getLength", "(Ljava/lang/Object;)I", true);
        jmethodID get =
            Method("java/lang/reflect/Array", "get", "(Ljava/lang/Object;I)Ljava/lang/Object;", true);
        std::vector<jobject> items;
        for (jint i = 0, n = F().CallStaticIntMethod(env_, arrays, length, array); i < n; ++i)
            items.push_back(F().CallStaticObjectMethod(env_, arrays, get, array, i));
        return items;
    }
    // The class name of the pending exception and its message; clears it. Empty when none.
    std::string TakeException() const {
        jthrowable pending = F().ExceptionOccurred(env_);
        if (pending == nullptr)
            return "";
        // Cleared before the calls below, since the native interface does not allow ordinary calls
        // while an exception is pending. The local reference in pending keeps the object alive
        // after the clear.
        F().ExceptionClear(env_);
        // Joins both parts with a colon, for example "java.lang.NoClassDefFoundError:
        // pkg/Missing". An exception without a message ends in "(null)".
        std::string text = Name(F().GetObjectClass(env_, pending)) + ": " +
                           Text(Call(pending, "java/lang/Throwable", "getMessage", "()Ljava/lang/String;"));
        F().DeleteLocalRef(env_, pending);
        return text;
    }

private:
    JNIEnv* env_;
};

// Fixture for the tests below. They share one machine and one main-thread environment, so an
// exception or reference left behind by one test would be seen by the next.
class Javai : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the bodies can use the
    // environment without checking it. The library comes first, to tell a missing dll from a
    // machine that failed to start.
    void SetUp() override {
        ASSERT_NE(nullptr, Shared().library) << "javai.dll beside the test program";
        ASSERT_NE(nullptr, Shared().env) << "the machine was not created";
    }
    // Initialised when the fixture is constructed, which is before SetUp runs; the first test's
    // fixture is therefore what creates the machine.
    Jni jni{Shared().env};
};

} // namespace

TEST_F(Javai, FindClassAnswersFromFoldersArchivesAndItsOwnClasses) {
    struct Case {
        const char* name;
        const char* answer; // the class's reflected name, or the exception's class and message start
    };
    // The names down to the two array types must load, from folder, stored archive, compressed jar
    // or the machine itself. The others must fail: pkg/Orphan and the array of pkg/Missing blame
    // the class they depend on, while "int" is a primitive and "[X" has no valid element type.
    const Case cases[] = {
        {"pkg/Shape", "pkg.Shape"},
        {"pkg2/InZip", "pkg2.InZip"},
        {"shop/util/Money", "shop.util.Money"},
        {"Store$Till", "Store$Till"},
        {"java/lang/String", "java.lang.String"},
        {"java/lang/Class", "java.lang.Class"},
        {"java/lang/reflect/Method", "java.lang.reflect.Method"},
        {"[I", "[I"},
        {"[[Ljava/lang/String;", "[[Ljava.lang.String;"},
        {"pkg/Missing", "java.lang.NoClassDefFoundError: pkg/Missing"},
        {"pkg/Broken", "java.lang.ClassFormatError: pkg/Broken: truncated class file"},
        {"pkg/Wrong", "java.lang.NoClassDefFoundError: pkg/Wrong (wrong name: pkg/Shape)"},
        {"pkg/Orphan", "java.lang.NoClassDefFoundError: pkg/Missing"},
        {"[Lpkg/Missing;", "java.lang.NoClassDefFoundError: pkg/Missing"},
        {"int", "java.lang.NoClassDefFoundError: int"},
        {"[X", "java.lang.NoClassDefFoundError: [X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jclass found = jni.Find(c.name);
        // A null class means the lookup failed, and then the pending exception becomes the answer
        // compared with the table.
        std::string answer = found != nullptr ? jni.Name(found) : jni.TakeException();
        EXPECT_EQ(c.answer, answer);
        // A successful lookup must leave nothing pending, and after a failed one the exception
        // must be gone once taken.
        EXPECT_EQ("", jni.TakeException());
    }
    // Compares the handles themselves, so repeated lookups must also hand out the same reference.
    EXPECT_EQ(jni.Find("pkg/Shape"), jni.Find("pkg/Shape")) << "a class is loaded once";
}

TEST_F(Javai, ReflectsTheClassItsFieldsAndItsMethods) {
    jclass shape = jni.Find("pkg/Shape");
    ASSERT_NE(nullptr, shape);
    // 0x0401 is public (0x0001) with abstract (0x0400).
    EXPECT_EQ(0x0401, jni.Int(shape, "java/lang/Class", "getModifiers"));
    EXPECT_EQ("java.lang.Object",
              jni.Name(jni.Call(shape, "java/lang/Class", "getSuperclass", "()Ljava/lang/Class;")));
    std::vector<std::string> interfaces;
    for (jobject i : jni.Items(jni.Call(shape, "java/lang/Class", "getInterfaces", "()[Ljava/lang/Class;")))
        interfaces.push_back(jni.Name(i));
    // Comparing vectors checks the order as well as the names; the same holds for the fields and
    // methods below.
    EXPECT_EQ((std::vector<std::string>{"java.io.Serializable", "pkg.Named"}), interfaces);

    const char* kField = "java/lang/reflect/Field";
    std::vector<std::string> fields;
    // Each field becomes one line of name, type, modifiers and its own text, so a mismatch shows
    // the whole field at once.
    for (jobject f :
         jni.Items(jni.Call(shape, "java/lang/Class", "getDeclaredFields", "()[Ljava/lang/reflect/Field;")))
        fields.push_back(jni.Text(jni.Call(f, kField, "getName", "()Ljava/lang/String;")) + " " +
                         jni.Name(jni.Call(f, kField, "getType", "()Ljava/lang/Class;")) + " " +
                         std::to_string(jni.Int(f, kField, "getModifiers")) + " | " +
                         jni.Text(jni.Call(f, kField, "toString", "()Ljava/lang/String;")));
    // The modifiers print in decimal: 25 is public 1 + static 8 + final 16, 2 is private, 4
    // protected. getType names an array in descriptor form, [[I, while toString writes it as in
    // source, int[][].
    EXPECT_EQ((std::vector<std::string>{
                  "SIDES int 25 | public static final int pkg.Shape.SIDES",
                  "name java.lang.String 2 | private java.lang.String pkg.Shape.name",
                  "grid [[I 4 | protected int[][] pkg.Shape.grid",
                  "labels [[Ljava.lang.String; 1 | public java.lang.String[][] pkg.Shape.labels",
              }),
              fields);

    const char* kMethod = "java/lang/reflect/Method";
    std::vector<std::string> methods;
    for (jobject m : jni.Items(
             jni.Call(shape, "java/lang/Class", "getDeclaredMethods", "()[Ljava/lang/reflect/Method;"))) {
        std::string text = jni.Text(jni.Call(m, kMethod, "getName", "()Ljava/lang/String;")) + " " +
                           jni.Name(jni.Call(m, kMethod, "getReturnType", "()Ljava/lang/Class;")) + " (";
        // Each parameter type is followed by a space, which is why the expected lines read
        // "(double [I )" and a method without parameters reads "()".
        for (jobject p : jni.Items(jni.Call(m, kMethod, "getParameterTypes", "()[Ljava/lang/Class;")))
            text += jni.Name(p) + " ";
        methods.push_back(text + ") " + std::to_string(jni.Int(m, kMethod, "getModifiers")) + " | " +
                          jni.Text(jni.Call(m, kMethod, "toString", "()Ljava/lang/String;")));
    }
    // 1025 is abstract 1024 + public 1, and 9 is static 8 + public 1. The overloads of area and
    // scale must all appear, told apart by their parameter types.
    EXPECT_EQ(
        (std::vector<std::string>{
            "area double (double [I ) 1025 | public abstract double pkg.Shape.area(double,int[])",
            "main void ([Ljava.lang.String; ) 9 | public static void pkg.Shape.main(java.lang.String[])",
            "describe java.lang.String (java.lang.String boolean ) 1 | public java.lang.String "
            "pkg.Shape.describe(java.lang.String,boolean)",
            "area int () 1 | public int pkg.Shape.area()",
            "scale void (int ) 1 | public void pkg.Shape.scale(int)",
            "scale void (double ) 1 | public void pkg.Shape.scale(double)",
        }),
        methods)
        << "constructors and the class initializer are not declared methods";
    EXPECT_EQ("", jni.TakeException());
}

TEST_F(Javai, AnswersTheSmallQuestionsOfClasses) {
    jmethodID isPrimitive = jni.Method("java/lang/Class", "isPrimitive", "()Z");
    jmethodID superclass = jni.Method("java/lang/Class", "getSuperclass", "()Ljava/lang/Class;");
    jclass array = jni.Find("[I");
    jobject element = jni.Call(jni.Find("[[I"), "java/lang/Class", "getName", "()Ljava/lang/String;");
    EXPECT_EQ("[[I", jni.Text(element));
    // 0x0411 is public (0x0001), final (0x0010) and abstract (0x0400): an array class takes its
    // element's access and can be neither extended nor instantiated.
    EXPECT_EQ(0x0411, jni.Int(array, "java/lang/Class", "getModifiers"));
    EXPECT_EQ("java.lang.Object", jni.Name(jni.F().CallObjectMethod(jni.Env(), array, superclass)));
    EXPECT_EQ(nullptr, jni.F().CallObjectMethod(jni.Env(), jni.Find("pkg/Named"), superclass))
        << "an interface has no superclass";
    EXPECT_EQ(nullptr, jni.F().CallObjectMethod(jni.Env(), jni.Find("java/lang/Object"), superclass));
    EXPECT_EQ(JNI_FALSE, jni.F().CallBooleanMethod(jni.Env(), array, isPrimitive));

    jclass modifier = jni.Find("java/lang/reflect/Modifier");
    jmethodID isPublic = jni.Method("java/lang/reflect/Modifier", "isPublic", "(I)Z", true);
    // isPublic looks at the 0x0001 bit, which 0x0401 has and 0x0002, private, lacks.
    EXPECT_EQ(JNI_TRUE, jni.F().CallStaticBooleanMethod(jni.Env(), modifier, isPublic, 0x0401));
    EXPECT_EQ(JNI_FALSE, jni.F().CallStaticBooleanMethod(jni.Env(), modifier, isPublic, 0x0002));
    // Shows that the null superclasses above were real answers and not failed calls.
    EXPECT_EQ("", jni.TakeException());

    // A field whose type cannot be loaded leaves the loader's error pending.
    jobject odd = jni.Items(jni.Call(jni.Find("pkg/Odd"), "java/lang/Class", "getDeclaredFields",
                                     "()[Ljava/lang/reflect/Field;"))[0];
    // The null here comes with an exception, unlike the null superclass of an interface; it has to
    // be taken before the next calls.
    EXPECT_EQ(nullptr, jni.Call(odd, "java/lang/reflect/Field", "getType", "()Ljava/lang/Class;"));
    EXPECT_EQ("java.lang.NoClassDefFoundError: pkg/Missing", jni.TakeException());
    // Its text and a method's are made from their descriptors, without loading the types.
    EXPECT_EQ("public pkg.Missing pkg.Odd.lost",
              jni.Text(jni.Call(odd, "java/lang/reflect/Field", "toString", "()Ljava/lang/String;")));
    jobject swap = jni.Items(jni.Call(jni.Find("pkg/Odd"), "java/lang/Class", "getDeclaredMethods",
                                      "()[Ljava/lang/reflect/Method;"))[0];
    EXPECT_EQ("public static pkg.Missing pkg.Odd.swap(pkg.Missing[],int)",
              jni.Text(jni.Call(swap, "java/lang/reflect/Method", "toString", "()Ljava/lang/String;")));
    EXPECT_EQ("", jni.TakeException());
}

TEST_F(Javai, RefusesWrongMethodsAndObjectsWithAPendingException) {
    jclass shape = jni.Find("pkg/Shape");
    // Shape does declare this method and reflection lists it, yet no identifier is given out for
    // it.
    EXPECT_EQ(nullptr, jni.F().GetMethodID(jni.Env(), shape, "area", "(D[I)D"))
        << "methods of loaded classes are not run";
    EXPECT_EQ("java.lang.NoSuchMethodError: area(D[I)D", jni.TakeException());

    jmethodID getName = jni.Method("java/lang/Class", "getName", "()Ljava/lang/String;");
    // getName is a valid identifier but returns an object, so calling it through the int entry
    // must be refused rather than return a pointer as a number.
    EXPECT_EQ(0, jni.F().CallIntMethod(jni.Env(), shape, getName));
    EXPECT_EQ("java.lang.InternalError: method identifier not valid for this call", jni.TakeException());

    // A string is a live object but no class, so it cannot be the receiver of Class.getName. The
    // message names the method that was called.
    jstring text = jni.F().NewStringUTF(jni.Env(), "x");
    EXPECT_EQ(nullptr, jni.F().CallObjectMethod(jni.Env(), text, getName));
    EXPECT_EQ("java.lang.NullPointerException: java/lang/Class.getName", jni.TakeException());

    jclass arrays = jni.Find("java/lang/reflect/Array");
    jmethodID get =
        jni.Method("java/lang/reflect/Array", "get", "(Ljava/lang/Object;I)Ljava/lang/Object;", true);
    jobject interfaces = jni.Call(shape, "java/lang/Class", "getInterfaces", "()[Ljava/lang/Class;");
    // Shape has two interfaces at indexes 0 and 1, so 2 is the first index out of range.
    EXPECT_EQ(nullptr, jni.F().CallStaticObjectMethod(jni.Env(), arrays, get, interfaces, 2));
    EXPECT_EQ("java.lang.ArrayIndexOutOfBoundsException: 2", jni.TakeException());

    // The address of a stack variable looks like a handle but was never given out. Reading through
    // it as an object would be undefined, so the expected null means it was recognised by its
    // address alone.
    int bogus = 0;
    EXPECT_EQ(nullptr, jni.F().GetObjectClass(jni.Env(), reinterpret_cast<jobject>(&bogus)))
        << "a handle that names no live object is not followed";
}

TEST_F(Javai, StringBytesOutliveTheirLocalReferenceUntilReleased) {
    jstring text = jni.F().NewStringUTF(jni.Env(), "caf\xC3\xA9");
    // The accented letter takes two bytes in UTF-8, so four characters give 3 + 2 = 5 bytes.
    EXPECT_EQ(5, jni.F().GetStringUTFLength(jni.Env(), text));
    const char* chars = jni.F().GetStringUTFChars(jni.Env(), text, nullptr);
    // With the local reference gone, only the outstanding GetStringUTFChars keeps the string
    // alive, and the bytes must still be readable.
    jni.F().DeleteLocalRef(jni.Env(), text);
    EXPECT_STREQ("caf\xC3\xA9", chars);
    jni.F().ReleaseStringUTFChars(jni.Env(), text, chars);
    // The release dropped the last hold on the string, so its old handle must now be refused like
    // one never given out.
    EXPECT_EQ(nullptr, jni.F().GetObjectClass(jni.Env(), text)) << "released with its last reference";
}

TEST_F(Javai, UnlistedSlotsLogAndFail) {
    jclass shape = jni.Find("pkg/Shape");
    // One capture spans both calls, and the results are kept in variables so the checks can run
    // after it ends.
    testing::internal::CaptureStderr();
    jint entered = jni.F().MonitorEnter(jni.Env(), shape);
    // Taken before the next call, so that each exception is matched to the slot that raised it.
    std::string monitor = jni.TakeException();
    jfieldID field = jni.F().GetFieldID(jni.Env(), shape, "SIDES", "I");
    std::string fieldLookup = jni.TakeException();
    std::string log = testing::internal::GetCapturedStderr();

    // For MonitorEnter 0 is also JNI_OK, so the exception is what tells the caller of the failure.
    EXPECT_EQ(0, entered);
    EXPECT_EQ("java.lang.InternalError: javai: native-interface slot 217 (MonitorEnter) is not provided",
              monitor);
    EXPECT_EQ(nullptr, field);
    EXPECT_EQ("java.lang.InternalError: javai: native-interface slot 94 (GetFieldID) is not provided",
              fieldLookup);
    EXPECT_NE(std::string::npos, log.find("slot 217 (MonitorEnter)")) << log;
    EXPECT_NE(std::string::npos, log.find("slot 94 (GetFieldID)")) << log;
}

TEST_F(Javai, ThreadsAttachWithTheirOwnEnvironmentAndPendingException) {
    JavaVM* vm = Shared().vm;
    // Left pending on purpose: the worker must not see it, and the last check of this test takes
    // it on the main thread.
    jni.F().FindClass(jni.Env(), "pkg/Missing");
    std::string workerFound, workerPending, secondDetach;
    // The starting values are the opposite of what is expected, so a call that never ran cannot
    // pass.
    jint attached = JNI_ERR, detached = JNI_ERR, again = JNI_OK;
    JNIEnv* workerEnv = nullptr;
    // The worker only records its results; the checks wait for the join, after which the main
    // thread may read them without a race.
    std::thread worker([&] {
        attached = (*vm)->AttachCurrentThread(vm, reinterpret_cast<void**>(&workerEnv), nullptr);
        Jni workerJni(workerEnv);
        // Asked before the worker makes any failing call, so anything found here would have leaked
        // from the main thread.
        workerPending = workerJni.TakeException();
        workerFound = workerJni.Name(workerJni.Find("pkg2/InZip"));
        detached = (*vm)->DetachCurrentThread(vm);
        // The thread is no longer attached by now, so this call must report JNI_EDETACHED.
        again = (*vm)->DetachCurrentThread(vm);
    });
    worker.join();
    EXPECT_EQ(JNI_OK, attached);
    // The worker's environment ended with its detach; only the address is compared.
    EXPECT_NE(jni.Env(), workerEnv);
    EXPECT_EQ("", workerPending) << "the main thread's exception stays there";
    EXPECT_EQ("pkg2.InZip", workerFound);
    EXPECT_EQ(JNI_OK, detached);
    EXPECT_EQ(JNI_EDETACHED, again);
    EXPECT_EQ("java.lang.NoClassDefFoundError: pkg/Missing", jni.TakeException());
}

TEST_F(Javai, GivesItsDefaultClassPathAndMakesOneMachinePerProcess) {
    JavaVMClassPathArgs args{JNI_VERSION_1_2, nullptr};
    ASSERT_EQ(JNI_OK, Shared().defaults(&args));
    std::string program = javafixtures::ProgramFolder();
    // Cuts the last path component: a program folder C:\kit\bin gives C:\kit, and the default
    // class path is its classes folder followed by lib\classes.zip.
    std::string kit = program.substr(0, program.find_last_of('\\'));
    EXPECT_STREQ((kit + "\\classes;" + kit + "\\lib\\classes.zip").c_str(), args.classpath);

    // The major version sits in the upper 16 bits, so this asks for 2.0, which the library must
    // refuse.
    JavaVMClassPathArgs future{0x00020000, nullptr};
    EXPECT_EQ(JNI_EVERSION, Shared().defaults(&future));
    JavaVM* second = nullptr;
    JNIEnv* env = nullptr;
    // The shared machine already exists, since the fixture made it. The call after this one shows
    // that the refusal left it working.
    EXPECT_EQ(JNI_ERR, Shared().create(&second, reinterpret_cast<void**>(&env), &args));
    EXPECT_EQ(JNI_VERSION_1_2, jni.F().GetVersion(jni.Env()));
}

namespace {

const char kCompiler[] = "bk/zvlocal/CmpInputStream";
// The constructor takes two strings: the source name, then the folder it is looked up in.
const char kCompilerInit[] = "(Ljava/lang/String;Ljava/lang/String;)V";

// One compiler object driven as the builder's compile dialog drives it.
struct CompileRun {
    // Empty when compilingStart raised nothing.
    std::string startException;
    std::vector<std::string> lines;
    bool status = false;
};

// Runs the whole life of one compiler object in order: construct, start, read lines until none is
// left, ask the status, let go. An exception from the start is recorded without stopping the run,
// so a failed start is also checked for having no lines and a false status.
CompileRun Compile(const Jni& jni, const char* sourceName, const std::string& folder) {
    jclass compiler = jni.Find(kCompiler);
    jvalue args[2];
    args[0].l = jni.F().NewStringUTF(jni.Env(), sourceName);
    args[1].l = jni.F().NewStringUTF(jni.Env(), folder.c_str());
    jobject object =
        jni.F().NewObjectA(jni.Env(), compiler, jni.Method(kCompiler, "<init>", kCompilerInit), args);
    CompileRun run;
    jni.F().CallVoidMethod(jni.Env(), object, jni.Method(kCompiler, "compilingStart", "()V"));
    run.startException = jni.TakeException();
    jmethodID read = jni.Method(kCompiler, "readString", "()Ljava/lang/String;");
    // A null line ends the loop, whether the output is finished or a call failed. Text frees each
    // line's reference, so long output does not pile up references.
    while (jobject line = jni.F().CallObjectMethod(jni.Env(), object, read))
        run.lines.push_back(jni.Text(line));
    // Drops whatever the reading left pending, so the status call starts without an exception.
    jni.TakeException();
    run.status =
        jni.F().CallBooleanMethod(jni.Env(), object, jni.Method(kCompiler, "compilingStatus", "()Z"));
    jni.F().DeleteLocalRef(jni.Env(), object);
    return run;
}

} // namespace

// The setting that names the machine's Java compiler, for one test.
class CompilerSetting {
public:
    // The environment belongs to the process, so the library sees the value too. Make this object
    // before the compile it is meant for.
    explicit CompilerSetting(const char* value) { ::SetEnvironmentVariableA("ZV_JAVAC", value); }
    // A null value deletes the variable, so later tests run without the setting.
    ~CompilerSetting() { ::SetEnvironmentVariableA("ZV_JAVAC", nullptr); }
    // A copy would delete the variable when destroyed, while the first object is still in use.
    CompilerSetting(const CompilerSetting&) = delete;
    CompilerSetting& operator=(const CompilerSetting&) = delete;
};

TEST_F(Javai, CompilerObjectsCompileTheirSourceInTheirFolderAndHandBackTheOutput) {
    // Without a compiler of the machine's, the machine's own check answers.
    CompilerSetting none("none");
    javafixtures::TempFolder sources;
    sources.Write("Hello.java", {'c', 'l', 'a', 's', 's', ' ', 'H', 'e', 'l', 'l', 'o', ' ', '{', '}'});
    sources.Write("pkg/Bad.java", {'c', 'l', 'a', 's', 's', ' ', 'B', 'a', 'd', ' ', '{'});
    const std::string good = "package pkg;\nclass Good {}\n";
    sources.Write("pkg/Good.java", std::vector<uint8_t>(good.begin(), good.end()));
    struct Case {
        const char* sourceName;
        std::string folder;
        CompileRun expected;
    };
    // Both pkg.Bad.java and pkg/Good.java must find files in the pkg folder, and the output
    // repeats the name as given. A missing source is reported in the output, whereas a missing
    // folder makes the start throw. A leading \r moves a console back to the line's start, over
    // the progress text.
    const Case cases[] = {
        {"Hello.java",
         sources.Path(),
         {"",
          {"Compiling Hello.java", "Parsing Hello.java", "\rChecking Hello.java", "\rHello.java: no errors"},
          true}},
        {"pkg.Bad.java",
         sources.Path(),
         {"",
          {"Compiling pkg.Bad.java", "Parsing pkg.Bad.java", "\rChecking pkg.Bad.java",
           "\rpkg.Bad.java:1: reached end of file while parsing", "1 error"},
          false}},
        {"pkg/Good.java",
         sources.Path(),
         {"",
          {"Compiling pkg/Good.java", "Parsing pkg/Good.java", "\rChecking pkg/Good.java",
           "\rpkg/Good.java: no errors"},
          true}},
        {"Gone.java",
         sources.Path(),
         {"",
          {"Compiling Gone.java",
           "error: cannot read Gone.java (looked for " + sources.Path() + "\\Gone.java)", "1 error"},
          false}},
        {"Hello.java",
         sources.Path() + "\\gone",
         {"java.io.FileNotFoundException: " + sources.Path() + "\\gone", {}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sourceName) + " in " + c.folder);
        const CompileRun run = Compile(jni, c.sourceName, c.folder);
        EXPECT_EQ(c.expected.startException, run.startException);
        EXPECT_EQ(c.expected.lines, run.lines);
        EXPECT_EQ(c.expected.status, run.status);
    }
}

TEST_F(Javai, TheMachinesJavaCompilerCompilesTheSourceAndHandsBackItsOwnLines) {
    javafixtures::TempFolder sources;
    // Records, switch expressions and text blocks together need Java 16 or later, so a pass shows
    // that a real compiler did the work.
    const std::string good =
        "package pkg;\n\npublic record Good(String name) {\n"
        "    public String greeting(int k) {\n"
        "        return switch (k) { case 1 -> \"\"\"\n            Hi \"\"\" + name; default -> name; };\n"
        "    }\n}\n";
    sources.Write("pkg/Good.java", std::vector<uint8_t>(good.begin(), good.end()));
    const std::string bad = "package pkg;\nclass Bad {\n    int x = ;\n}\n";
    sources.Write("pkg/Bad.java", std::vector<uint8_t>(bad.begin(), bad.end()));

    const CompileRun compiled = Compile(jni, "pkg/Good.java", sources.Path());
    EXPECT_TRUE(compiled.status);
    ASSERT_FALSE(compiled.lines.empty());
    // find returning 0 means the line starts with this text; the rest depends on where the
    // compiler is installed.
    EXPECT_EQ(0u, compiled.lines.front().find("Compiling pkg/Good.java with ")) << compiled.lines.front();
    EXPECT_NE(std::string::npos, compiled.lines.front().find("javac"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA((sources.Path() + "\\pkg\\Good.class").c_str()))
        << "the class file is written beside its source";

    const CompileRun failed = Compile(jni, "pkg/Bad.java", sources.Path());
    EXPECT_FALSE(failed.status);
    // The faulty assignment is on the third line of the source. The line is searched for anywhere
    // in the output, because a path may precede it and other lines surround it.
    const bool namesTheFault =
        std::any_of(failed.lines.begin(), failed.lines.end(), [](const std::string& line) {
            return line.find("Bad.java:3: error: illegal start of expression") != std::string::npos;
        });
    EXPECT_TRUE(namesTheFault) << "the compiler's own line";
    EXPECT_EQ("1 error", failed.lines.back());
}

TEST_F(Javai, NewObjectRefusesWhatCannotBeMadeAndLeavesNoObject) {
    jmethodID init = jni.Method(kCompiler, "<init>", kCompilerInit);
    jvalue args[2];
    // Both arguments stay null for all three calls. Only the first complains about them, so the
    // class and constructor must be checked before the arguments are.
    args[0].l = nullptr;
    args[1].l = nullptr;
    EXPECT_EQ(nullptr, jni.F().NewObjectA(jni.Env(), jni.Find(kCompiler), init, args));
    EXPECT_EQ("java.lang.NullPointerException: no source file to compile", jni.TakeException());
    // Shape is abstract, and init belongs to another class.
    EXPECT_EQ(nullptr, jni.F().NewObjectA(jni.Env(), jni.Find("pkg/Shape"), init, args));
    EXPECT_EQ("java.lang.InternalError: no constructor of an instantiable class", jni.TakeException());
    jmethodID getName = jni.Method("java/lang/Class", "getName", "()Ljava/lang/String;");
    // The class is right this time, but getName is an ordinary method and cannot construct
    // anything.
    EXPECT_EQ(nullptr, jni.F().NewObjectA(jni.Env(), jni.Find(kCompiler), getName, args));
    EXPECT_EQ("java.lang.InternalError: no constructor of an instantiable class", jni.TakeException());
}

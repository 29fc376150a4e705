/*
 * Checks that the Java machine starts at most once per process and builds its class path from the
 * installation folder, the current directory and the kit's default classes.
 */
#include "JavaKit.h"
#include "JavaMachine.h"

#include <gtest/gtest.h>

#include <windows.h>

TEST(JavaMachine, StartsOnceWithTheInstallationFolderAndTheKitsDefaults) {
    SetEnvironmentVariableA("CLASSPATH", nullptr);
    JavaMachine::SetInstallFolder("C:\\zv");
    // A failed start must not be final: there is no environment yet, but the next call with a
    // proper kit folder succeeds.
    EXPECT_EQ(JavaMachine::LibraryMissing, JavaMachine::EnsureRunning("C:\\no-kit-here"));
    EXPECT_EQ("C:\\zv;.;", JavaMachine::ClassPath());
    EXPECT_EQ(nullptr, JavaMachine::Env());

    std::string program = javafixtures::ProgramFolder();
    // The kit's root is the parent of its program folder.
    std::string kit = program.substr(0, program.find_last_of('\\'));
    ASSERT_EQ(JavaMachine::Running, JavaMachine::EnsureRunning(kit.c_str()));
    EXPECT_EQ("C:\\zv;.;" + kit + "\\classes;" + kit + "\\lib\\classes.zip", JavaMachine::ClassPath())
        << "without CLASSPATH: the installation folder, the project's directory and the kit's default class "
           "path";
    JNIEnv* env = JavaMachine::Env();
    ASSERT_NE(nullptr, env);
    EXPECT_NE(nullptr, (*env)->FindClass(env, "java/lang/Class"));
    JavaVM* machine = JavaMachine::Machine();
    // Once the machine runs, the kit folder no longer matters, so null is accepted.
    EXPECT_EQ(JavaMachine::Running, JavaMachine::EnsureRunning(nullptr));
    EXPECT_EQ(machine, JavaMachine::Machine()) << "one machine per process";
}

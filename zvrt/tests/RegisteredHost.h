// A fake host registered as the program's native-interface table for one test. When it goes, the
// test also checks that the run time hit no slot it has no business calling, handed over no bad
// handle, called nothing with an exception pending and left no host exception behind.
#pragma once

#include "FakeHost.h"
#include "NativeInterface.h"
#include "CZVException.h"
#include "PendingException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

class RegisteredHost : public zvhost::FakeHost {
public:
    explicit RegisteredHost(zvhost::HostKind kind) : FakeHost(kind) { zvrt_set_ni_table(Env()); }
    ~RegisteredHost() {
        EXPECT_THAT(Faults(), ::testing::IsEmpty());
        EXPECT_FALSE(ExceptionPending()) << "the program was left with " << PendingExceptionClass();
        zvrt_set_ni_table(nullptr);
        zvrt_clear_exception();
    }
};

inline const char* KindName(zvhost::HostKind kind) {
    return kind == zvhost::HostKind::Eiffel ? "Eiffel" : "Java";
}

// The run-time exception the call throws (by pointer), or null.
template <class Call> std::unique_ptr<CZVException> Thrown(Call call) {
    try {
        call();
    } catch (CZVException* exception) {
        return std::unique_ptr<CZVException>(exception);
    }
    return nullptr;
}

// Access faults raised in the program's own code while a watch lives, those that the system
// swallows inside a window callback included: there a test would go on after a half-done
// operation and fail later, elsewhere, or not at all, while a person's designer dies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class FaultWatch {
public:
    FaultWatch();
    ~FaultWatch();
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;

    bool Clean() const { return m_faults.empty(); }
    // Each fault as "access fault at <address>", the address of the faulting instruction.
    std::vector<std::string> Faults() const;

private:
    static long __stdcall OnException(struct _EXCEPTION_POINTERS* info);

    void* m_handler = nullptr;
    std::vector<std::uintptr_t> m_faults;
};

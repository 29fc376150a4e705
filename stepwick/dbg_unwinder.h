// Steps from a frame of code that keeps no frame the engine knows (a C routine, the system's
// libraries, a wait) to the frame of its caller, by the unwind table that every x64 image carries,
// read from the debugged program's memory. Nothing read there is trusted: every table, count and
// code is checked against its image before use. What it reads of an image is kept while the image
// stays loaded, since reading another process's memory is slow and a front end walks the stack at
// every stop.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// An image of the program: where it was loaded, and which load that was (a library unloaded and
// loaded again at the same address may be another one).
struct dbg_image_load {
    std::uint64_t base;
    std::uint64_t serial;
};

// The registers of one frame, by the processor's register numbers (rsp is 4, rbp 5); the known
// bits say which of them hold this frame's values.
struct dbg_unwind_frame {
    static constexpr unsigned kRsp = 4, kRbp = 5;
    std::uint64_t rip = 0;
    std::uint64_t registers[16] = {};
    std::uint16_t known = 0;

    std::uint64_t rsp() const { return registers[kRsp]; }
    bool knows(unsigned reg) const { return (known >> reg & 1) != 0; }
    void set(unsigned reg, std::uint64_t value) {
        registers[reg] = value;
        known = static_cast<std::uint16_t>(known | 1u << reg);
    }
};

class dbg_unwinder {
public:
    // Reads 8 bytes of the thread's stack; false when they cannot be read.
    using stack_reader = std::function<bool(std::uint64_t address, std::uint64_t& value)>;

    dbg_unwinder();
    ~dbg_unwinder();

    // The program and the images it has loaded now, ascending by address; what was kept of images
    // no longer loaded is dropped.
    void prepare(HANDLE process, const std::vector<dbg_image_load>& loaded);
    // Makes the frame its caller's; false when that cannot be told: no image holds the code, its
    // table or the stack cannot be read, or the caller's stack would not lie above the frame's.
    bool unwind(dbg_unwind_frame& frame, const stack_reader& read_stack);
    // Whether two code addresses lie in one function of one image, or in one stretch between its
    // functions (a leaf function has no entry of its own): then a line that starts at the first
    // is the line of the code at the second.
    bool one_function(std::uint64_t first, std::uint64_t second);

private:
    struct function_entry {
        std::uint32_t begin, end, info;
    };
    struct unwind_info;
    struct image {
        dbg_image_load load;
        std::uint64_t size;
        std::vector<function_entry> functions;                                 // ascending by begin
        std::unordered_map<std::uint32_t, std::unique_ptr<unwind_info>> infos; // by address
    };

    image* image_at(std::uint64_t address);
    bool read_image(const image& in, std::uint64_t rva, void* buffer, std::size_t length) const;
    const function_entry* function_at(const image& in, std::uint32_t rva) const;
    // Follows an entry that stands for the entry whose info it shares.
    bool resolve(const image& in, function_entry& entry) const;
    const unwind_info* info_at(image& in, std::uint32_t rva) const;
    bool read_info(const image& in, std::uint32_t rva, unwind_info& info) const;
    // done: the return address is taken too (an epilogue, a machine frame).
    bool unwind_function(image& in, const function_entry& function, std::uint32_t rva,
                         dbg_unwind_frame& frame, bool& done) const;
    bool unwind_epilogue(const image& in, const function_entry& function, std::uint32_t rva,
                         const unwind_info& info, dbg_unwind_frame& frame) const;
    bool apply(const unwind_info& info, std::uint32_t executed, dbg_unwind_frame& frame,
               bool& machine_frame) const;
    bool pop(dbg_unwind_frame& frame, unsigned reg) const;
    bool pop_return(dbg_unwind_frame& frame) const;

    HANDLE process_ = nullptr;
    std::vector<dbg_image_load> loaded_;
    const stack_reader* read_stack_ = nullptr; // of the present unwinding
    std::vector<std::unique_ptr<image>> images_;
};

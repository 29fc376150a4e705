// The frames of code outside the program's routines, unwound by the unwind tables of their images.
#include "dbg_unwinder.h"

#include <algorithm>
#include <cstring>

namespace {
// Operations of the unwind codes.
enum unwind_op : std::uint8_t {
    op_push_nonvol = 0,
    op_alloc_large = 1,
    op_alloc_small = 2,
    op_set_fpreg = 3,
    op_save_nonvol = 4,
    op_save_nonvol_far = 5,
    op_epilog = 6,
    op_spare = 7,
    op_save_xmm128 = 8,
    op_save_xmm128_far = 9,
    op_push_machframe = 10
};
constexpr std::uint8_t kChainInfo = 4;            // the info goes on in the entry after its codes
constexpr int kLongestChain = 32;                 // entries one function's unwinding may pass through
constexpr std::uint64_t kLargestTable = 1u << 20; // function entries of one image
// Exceeds every code offset, which is one byte, so apply undoes all operations of an info.
constexpr std::uint32_t kWholeProlog = 0xFFFFFFFF;
constexpr std::size_t kEntrySize = 12;
// Bytes of code looked at; an epilogue that does not end within them is left to the unwind table.
constexpr std::size_t kLongestEpilogue = 64;
// A machine frame: the return address, then 3 words before the stack pointer the processor saved.
constexpr std::uint64_t kMachineFrameRsp = 24;

// The code slots an operation takes; 0 for one the format does not define.
unsigned slots(std::uint8_t op, std::uint8_t op_info) {
    switch (op) {
    case op_push_nonvol:
    case op_alloc_small:
    case op_set_fpreg:
    case op_push_machframe:
        return 1;
    case op_alloc_large:
        // With op_info 0 one slot holds the size in units of 8; otherwise two slots hold it in
        // bytes. apply must read the operand by the same rule.
        return op_info == 0 ? 2 : 3;
    case op_save_nonvol:
    case op_epilog:
    case op_save_xmm128:
        return 2;
    case op_save_nonvol_far:
    case op_spare:
    case op_save_xmm128_far:
        return 3;
    default:
        return 0;
    }
}

std::uint32_t long_operand(const std::uint16_t* codes) {
    // The low half comes first: slots 0x5678, 0x1234 give 0x12345678.
    return codes[0] | static_cast<std::uint32_t>(codes[1]) << 16;
}
} // namespace

// One info as decoded by read_info. The count is a single byte, so 256 slots hold any list of
// codes; chained is filled in when flags has kChainInfo.
struct dbg_unwinder::unwind_info {
    bool valid = false;
    std::uint8_t flags = 0, prolog = 0, count = 0, frame_register = 0, frame_offset = 0;
    std::uint16_t codes[256] = {};
    function_entry chained{};
};

// Defaulted here, where unwind_info is complete, because destroying the infos kept by the images
// needs its definition.
dbg_unwinder::dbg_unwinder() = default;
dbg_unwinder::~dbg_unwinder() = default;

// Must run before unwind or one_function whenever the loaded images have changed. The list has to
// ascend by base, since image_at searches it by halves; tables already read are kept for images
// that are still loaded.
void dbg_unwinder::prepare(HANDLE process, const std::vector<dbg_image_load>& loaded) {
    if (process != process_)
        images_.clear();
    process_ = process;
    loaded_ = loaded;
    // The base alone would not do: a library loaded where another one was unloaded would inherit
    // the old one's functions, so the serial has to match as well.
    auto gone = [this](const std::unique_ptr<image>& in) {
        return std::none_of(loaded_.begin(), loaded_.end(), [&](const dbg_image_load& load) {
            return load.base == in->load.base && load.serial == in->load.serial;
        });
    };
    images_.erase(std::remove_if(images_.begin(), images_.end(), gone), images_.end());
}

bool dbg_unwinder::read_image(const image& in, std::uint64_t rva, void* buffer, std::size_t length) const {
    // Compared by subtraction because rva + length could wrap around; the first test keeps the
    // subtraction from going below zero. A partial read counts as a failure too.
    if (rva > in.size || length > in.size - rva)
        return false;
    SIZE_T done = 0;
    return ReadProcessMemory(process_, reinterpret_cast<LPCVOID>(in.load.base + rva), buffer, length,
                             &done) &&
           done == length;
}

// The image that holds the address, with its table of functions; an image without one holds only
// leaf functions. The load addresses come from the program's load events, since asking the system
// what a page of another process holds is slow.
dbg_unwinder::image* dbg_unwinder::image_at(std::uint64_t address) {
    auto above =
        std::upper_bound(loaded_.begin(), loaded_.end(), address,
                         [](std::uint64_t key, const dbg_image_load& load) { return key < load.base; });
    if (above == loaded_.begin())
        return nullptr;
    const dbg_image_load& load = *(above - 1);
    // Comparing the base is enough here, as prepare has dropped every image whose load is gone. An
    // address past the image's end belongs to no image, even though this load is the nearest below
    // it.
    for (auto& known : images_)
        if (known->load.base == load.base)
            return address - load.base < known->size ? known.get() : nullptr;
    static_assert(sizeof(function_entry) == kEntrySize, "entries are read as they lie in the image");
    constexpr std::uint64_t kLargestHeaderOffset = 4096;
    auto made = std::make_unique<image>();
    image& in = *made;
    in.load = load;
    // A provisional size, since read_image checks against it and the real one stands in the
    // headers still to be read: just enough for NT headers at the largest accepted offset.
    in.size = kLargestHeaderOffset + sizeof(IMAGE_NT_HEADERS64);
    IMAGE_DOS_HEADER dos;
    IMAGE_NT_HEADERS64 headers;
    if (!read_image(in, 0, &dos, sizeof dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0 ||
        static_cast<std::uint64_t>(dos.e_lfanew) > kLargestHeaderOffset ||
        !read_image(in, static_cast<std::uint64_t>(dos.e_lfanew), &headers, sizeof headers) ||
        headers.Signature != IMAGE_NT_SIGNATURE ||
        headers.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return nullptr;
    // From here on reads are bounded by the image's real size.
    in.size = headers.OptionalHeader.SizeOfImage;
    if (headers.OptionalHeader.NumberOfRvaAndSizes > IMAGE_DIRECTORY_ENTRY_EXCEPTION) {
        const IMAGE_DATA_DIRECTORY& table =
            headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXCEPTION];
        std::uint64_t count = table.Size / kEntrySize;
        // Without its table an image's functions would all pass for leaves, giving wrong callers.
        if (count > kLargestTable)
            return nullptr;
        in.functions.resize(static_cast<std::size_t>(count));
        if (!read_image(in, table.VirtualAddress, in.functions.data(), in.functions.size() * kEntrySize))
            return nullptr;
        // The searches by address need ascending begins; the sort is skipped for a table that
        // already has them.
        auto by_begin = [](const function_entry& a, const function_entry& b) { return a.begin < b.begin; };
        if (!std::is_sorted(in.functions.begin(), in.functions.end(), by_begin))
            std::sort(in.functions.begin(), in.functions.end(), by_begin);
    }
    // Kept even when the address proves to lie past the end, so the headers are not read again.
    // The reference stays valid, as the move hands over the pointer and not the image. An image
    // that failed above is not kept and is tried again next time.
    images_.push_back(std::move(made));
    return address - load.base < in.size ? &in : nullptr;
}

// Entries cover [begin, end). An rva in a gap between two entries gives nullptr, which unwind
// takes for a leaf function.
const dbg_unwinder::function_entry* dbg_unwinder::function_at(const image& in, std::uint32_t rva) const {
    auto after =
        std::upper_bound(in.functions.begin(), in.functions.end(), rva,
                         [](std::uint32_t key, const function_entry& entry) { return key < entry.begin; });
    if (after == in.functions.begin() || rva >= (after - 1)->end)
        return nullptr;
    return &*(after - 1);
}

// Tells whether two addresses lie in the same function or in the same gap between functions. With
// functions [0x1000, 0x1040) and [0x1060, 0x1090), 0x1045 and 0x1050 both give (1, outside) and
// match, while 0x1030 gives (1, inside) and matches neither.
bool dbg_unwinder::one_function(std::uint64_t first, std::uint64_t second) {
    image* in = image_at(first);
    if (in == nullptr || image_at(second) != in)
        return false;
    // The number of functions that begin at or below the address, and whether the last one holds it.
    auto place = [in](std::uint64_t address) {
        auto rva = static_cast<std::uint32_t>(address - in->load.base);
        auto after = std::upper_bound(
            in->functions.begin(), in->functions.end(), rva,
            [](std::uint32_t key, const function_entry& entry) { return key < entry.begin; });
        bool inside = after != in->functions.begin() && rva < (after - 1)->end;
        return std::make_pair(after - in->functions.begin(), inside);
    };
    return place(first) == place(second);
}

// An odd info is no unwind info but the rva of another function entry plus 1: info 0x2001 means
// the entry at 0x2000. The entry is overwritten in place until its info is even; the limit ends a
// chain that runs in a circle.
bool dbg_unwinder::resolve(const image& in, function_entry& entry) const {
    for (int passed = 0; (entry.info & 1) != 0; ++passed)
        if (passed == kLongestChain || !read_image(in, entry.info & ~1u, &entry, kEntrySize))
            return false;
    return true;
}

// An info that cannot be read is kept as such too.
const dbg_unwinder::unwind_info* dbg_unwinder::info_at(image& in, std::uint32_t rva) const {
    std::unique_ptr<unwind_info>& kept = in.infos[rva];
    if (kept == nullptr) {
        kept = std::make_unique<unwind_info>();
        kept->valid = read_info(in, rva, *kept);
    }
    return kept->valid ? kept.get() : nullptr;
}

bool dbg_unwinder::read_info(const image& in, std::uint32_t rva, unwind_info& info) const {
    std::uint8_t header[4];
    if (!read_image(in, rva, header, sizeof header))
        return false;
    // The first byte packs the version in its low 3 bits and the flags above them: 0x21 is version
    // 1 with flags 4, a chained info.
    unsigned version = header[0] & 7;
    if (version != 1 && version != 2)
        return false;
    info.flags = static_cast<std::uint8_t>(header[0] >> 3);
    info.prolog = header[1];
    info.count = header[2];
    info.frame_register = header[3] & 15;
    info.frame_offset = static_cast<std::uint8_t>(header[3] >> 4);
    std::uint64_t codes = rva + sizeof header;
    if (!read_image(in, codes, info.codes, info.count * 2u))
        return false;
    // The codes are padded to an even number of slots: after 3 codes the chained entry starts 4
    // slots, or 8 bytes, past their beginning.
    return (info.flags & kChainInfo) == 0 ||
           read_image(in, codes + ((info.count + 1u) & ~1u) * 2u, &info.chained, kEntrySize);
}

// Reads through read_stack_, which unwind sets, so it works only within that call. A failed read
// leaves the frame unchanged.
bool dbg_unwinder::pop(dbg_unwind_frame& frame, unsigned reg) const {
    std::uint64_t value = 0;
    if (!(*read_stack_)(frame.rsp(), value))
        return false;
    frame.set(reg, value);
    frame.set(dbg_unwind_frame::kRsp, frame.rsp() + 8);
    return true;
}

bool dbg_unwinder::pop_return(dbg_unwind_frame& frame) const {
    if (!(*read_stack_)(frame.rsp(), frame.rip))
        return false;
    frame.set(dbg_unwind_frame::kRsp, frame.rsp() + 8);
    return true;
}

// Undoes the prologue operations that have run (those ending at or before the executed offset);
// a frame register, once set, gives the fixed frame from which the saved registers are read.
bool dbg_unwinder::apply(const unwind_info& info, std::uint32_t executed, dbg_unwind_frame& frame,
                         bool& machine_frame) const {
    // A slot holds the offset in its low byte, then the operation and its info in 4 bits each:
    // 0x4204 is op_alloc_small at offset 4 with info 4, a frame of (4 + 1) * 8 = 40 bytes.
    auto code_offset = [&](unsigned i) { return static_cast<std::uint32_t>(info.codes[i] & 0xFF); };
    auto op = [&](unsigned i) { return static_cast<std::uint8_t>(info.codes[i] >> 8 & 15); };
    auto op_info = [&](unsigned i) { return static_cast<std::uint8_t>(info.codes[i] >> 12); };
    std::uint64_t fixed = frame.rsp();
    // This pass looks only for the setting of the frame register. It moves by at least one slot,
    // so an undefined operation cannot hold it in place; the second pass refuses such an info.
    for (unsigned i = 0; i < info.count && info.frame_register != 0;
         i += std::max(1u, slots(op(i), op_info(i)))) {
        // Until that instruction has run the register still holds the caller's value, and the
        // present stack pointer stays the base.
        if (op(i) != op_set_fpreg || code_offset(i) > executed)
            continue;
        if (!frame.knows(info.frame_register))
            return false;
        // The offset counts units of 16: with 2, the register points 32 bytes above the fixed
        // frame's base.
        fixed = frame.registers[info.frame_register] - info.frame_offset * 16u;
        break;
    }
    for (unsigned i = 0; i < info.count;) {
        unsigned taken = slots(op(i), op_info(i));
        // The operands are read from the slots after the operation, so one whose operands would
        // run past the count is refused.
        if (taken == 0 || i + taken > info.count)
            return false;
        std::uint64_t value = 0;
        // The codes list the prologue's last operation first, so going forward undoes it in
        // reverse. With a push ending at offset 2 and an allocation at 6, a thread stopped at
        // offset 2 has just the push undone; the allocation's slots are still stepped over.
        if (code_offset(i) <= executed) {
            switch (op(i)) {
            case op_push_nonvol:
                if (!pop(frame, op_info(i)))
                    return false;
                break;
            case op_alloc_large:
                frame.set(dbg_unwind_frame::kRsp,
                          frame.rsp() +
                              (op_info(i) == 0 ? info.codes[i + 1] * 8u : long_operand(&info.codes[i + 1])));
                break;
            case op_alloc_small:
                frame.set(dbg_unwind_frame::kRsp, frame.rsp() + (op_info(i) + 1u) * 8u);
                break;
            case op_set_fpreg:
                if (info.frame_register == 0)
                    return false;
                // Drops whatever the body has moved the stack pointer by since, which no code
                // describes.
                frame.set(dbg_unwind_frame::kRsp, fixed);
                break;
            case op_save_nonvol:
            case op_save_nonvol_far:
                // Read relative to the fixed base, not the running stack pointer, which the
                // operations undone so far may have moved. The near form counts units of 8, the
                // far form bytes.
                if (!(*read_stack_)(fixed + (op(i) == op_save_nonvol ? info.codes[i + 1] * 8u
                                                                     : long_operand(&info.codes[i + 1])),
                                    value))
                    return false;
                frame.set(op_info(i), value);
                break;
            case op_push_machframe:
                // op_info 1 means that the processor pushed an error code below the return
                // address, so everything lies 8 bytes higher. The frame holds the caller's address
                // and stack pointer outright: machine_frame tells unwind not to pop a return
                // address as well.
                if (!(*read_stack_)(frame.rsp() + op_info(i) * 8u, frame.rip) ||
                    !(*read_stack_)(frame.rsp() + op_info(i) * 8u + kMachineFrameRsp, value))
                    return false;
                frame.set(dbg_unwind_frame::kRsp, value);
                machine_frame = true;
                return true;
            default: // saved vector registers and epilogue descriptions restore nothing the walk uses
                break;
            }
        }
        i += taken;
    }
    return true;
}

// An epilogue has already taken down part of the frame, which the table describes whole: it is
// recognised by its instructions (the release of the fixed frame, pops, then a return or a jump
// out of the function) and run forward instead.
bool dbg_unwinder::unwind_epilogue(const image& in, const function_entry& function, std::uint32_t rva,
                                   const unwind_info& info, dbg_unwind_frame& frame) const {
    std::uint8_t code[kLongestEpilogue] = {};
    std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof code, in.size - rva));
    if (!read_image(in, rva, code, length))
        return false;
    // Past the bytes read it gives 0x100, which no opcode test below matches, so cut-off code is
    // not taken for an epilogue.
    auto at = [&](std::size_t k) -> std::uint32_t { return k < length ? code[k] : 0x100; };
    auto signed32 = [&](std::size_t k) {
        std::int32_t value = 0;
        if (k + 4 <= length)
            std::memcpy(&value, code + k, 4);
        return value;
    };
    // Worked on as a copy: when the code proves to be no epilogue, the caller's frame must be
    // untouched for apply to start from.
    dbg_unwind_frame ahead = frame;
    std::size_t k = 0;
    std::uint64_t rsp = frame.rsp();
    if (at(0) == 0x48 && at(1) == 0x83 && at(2) == 0xC4) { // add rsp, imm8
        rsp += static_cast<std::int8_t>(at(3));
        k = 4;
    } else if (at(0) == 0x48 && at(1) == 0x81 && at(2) == 0xC4) { // add rsp, imm32
        rsp += signed32(3);
        // The lowest bit of the prefix extends the base register to r8 to r15, hence the mask.
        k = 7;
    } else if ((at(0) & 0xFE) == 0x48 && at(1) == 0x8D) { // lea rsp, [frame register + disp]
        // The bytes 48 8D 65 10 give mod 1, reg 4 (rsp) and rm 5 (rbp): lea rsp, [rbp + 16], 4
        // bytes long.
        unsigned mod = at(2) >> 6 & 3, reg = at(2) >> 3 & 7, rm = (at(2) & 7) | (at(0) & 1) << 3;
        // A base with low bits 4 would need a further address byte, which is not decoded here; any
        // form not accepted goes back to the table.
        if (reg != 4 || rm != info.frame_register || rm == 0 || (rm & 7) == 4 || (mod != 1 && mod != 2) ||
            !frame.knows(rm))
            return false;
        rsp = frame.registers[rm] + (mod == 1 ? static_cast<std::int8_t>(at(3)) : signed32(3));
        k = mod == 1 ? 4 : 7;
    }
    ahead.set(dbg_unwind_frame::kRsp, rsp);
    // The registers are collected first and popped once the ending is confirmed, as pops alone do
    // not make an epilogue.
    std::vector<unsigned> pops;
    for (;;) {
        if (at(k) >= 0x58 && at(k) <= 0x5F) {
            pops.push_back(at(k) - 0x58);
            k += 1;
        } else if (at(k) == 0x41 && at(k + 1) >= 0x58 && at(k + 1) <= 0x5F) {
            // The prefix 0x41 selects the upper registers: 41 5C is pop r12, 8 + 0x5C - 0x58 = 12.
            pops.push_back(8 + at(k + 1) - 0x58);
            k += 2;
        } else {
            break;
        }
    }
    // A jump that leaves the function is a tail call, with the stack as it was on entry; one that
    // stays inside is ordinary flow. Targets count from the end of the jump, hence the 5 and 2
    // added for its length.
    auto outside = [&](std::int64_t target) { return target < function.begin || target >= function.end; };
    bool ends =
        at(k) == 0xC3 || at(k) == 0xC2 || (at(k) == 0xF3 && at(k + 1) == 0xC3) ||
        (at(k) == 0xE9 && outside(std::int64_t(rva) + std::int64_t(k) + 5 + signed32(k + 1))) ||
        (at(k) == 0xEB && outside(std::int64_t(rva) + std::int64_t(k) + 2 + std::int8_t(at(k + 1)))) ||
        (at(k) == 0xFF && (at(k + 1) & 0x38) == 0x20) ||
        (at(k) == 0x48 && at(k + 1) == 0xFF && (at(k + 2) & 0x38) == 0x20);
    if (!ends)
        return false;
    for (unsigned reg : pops)
        if (!pop(ahead, reg))
            return false;
    // This holds for a tail call too: with the frame released, the return address of this
    // function's caller is on top.
    if (!pop_return(ahead))
        return false;
    frame = ahead;
    return true;
}

bool dbg_unwinder::unwind_function(image& in, const function_entry& function, std::uint32_t rva,
                                   dbg_unwind_frame& frame, bool& done) const {
    function_entry entry = function;
    const unwind_info* info = resolve(in, entry) ? info_at(in, entry.info) : nullptr;
    if (info == nullptr)
        return false;
    // Counted from the function's own entry, even if resolve went on to another one for the info.
    std::uint32_t executed = rva - function.begin;
    // Looked for only past the prologue. A recognised epilogue has popped the return address
    // itself, so done keeps unwind from popping a second one.
    if (executed >= info->prolog && unwind_epilogue(in, function, rva, *info, frame)) {
        done = true;
        return true;
    }
    for (int passed = 0;; ++passed) {
        if (!apply(*info, executed, frame, done))
            return false;
        // Ends at an info without a chain, or at a machine frame, which has already given the
        // caller whole.
        if (done || (info->flags & kChainInfo) == 0)
            return true;
        entry = info->chained;
        if (passed == kLongestChain || !resolve(in, entry) || (info = info_at(in, entry.info)) == nullptr)
            return false;
        executed = kWholeProlog; // the code of a chained entry runs after its whole prologue
    }
}

// Turns the frame of a function into its caller's; on false the frame is as it was, since the work
// is done on a copy. It relies on the images given to prepare.
bool dbg_unwinder::unwind(dbg_unwind_frame& frame, const stack_reader& read_stack) {
    // Borrowed for this call, so that pop, pop_return and apply can reach the reader without
    // passing it along.
    read_stack_ = &read_stack;
    if (!frame.knows(dbg_unwind_frame::kRsp))
        return false;
    image* in = image_at(frame.rip);
    if (in == nullptr)
        return false;
    dbg_unwind_frame caller = frame;
    auto rva = static_cast<std::uint32_t>(frame.rip - in->load.base);
    // A leaf function has no entry: it has not moved the stack pointer off its return address.
    const function_entry* function = function_at(*in, rva);
    bool done = false;
    if (function != nullptr && !unwind_function(*in, *function, rva, caller, done))
        return false;
    if (!done && !pop_return(caller))
        return false;
    // The stack pointer has to rise with each step, so a walk over damaged or circular frames
    // comes to an end; a return address of 0 has no caller behind it.
    if (caller.rsp() <= frame.rsp() || caller.rip == 0)
        return false;
    frame = caller;
    return true;
}

// Writes CodeView line information in the NB09 layout.
#include "CodeViewWriter.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::uint16_t kSourceModule = 0x0127;

// Numbers go in with the host's byte order, which is little-endian on x64, as CodeView expects.
// Padding is counted from the start of the whole buffer, not of the current module.
class Bytes {
public:
    std::size_t size() const { return data_.size(); }
    void u8(std::uint8_t value) { data_.push_back(value); }
    void u16(std::uint16_t value) { raw(&value, 2); }
    void u32(std::uint32_t value) { raw(&value, 4); }
    void raw(const void* p, std::size_t n) {
        const auto* bytes = static_cast<const std::uint8_t*>(p);
        data_.insert(data_.end(), bytes, bytes + n);
    }
    void align4() {
        while (data_.size() % 4 != 0)
            data_.push_back(0);
    }
    // Overwrites four bytes already written, so the placeholder must be in the buffer first.
    void patch32(std::size_t at, std::uint32_t value) { std::memcpy(data_.data() + at, &value, 4); }
    std::vector<std::uint8_t>& data() { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

// Lowest or highest line offset, whatever the order of the lines; 0 when there are none. Offsets
// 16, 32, 24 give 16 and 32: the upper bound is where the last line starts.
std::uint32_t extent(const std::vector<CodeViewLine>& lines, bool end) {
    std::uint32_t value = lines.empty() ? 0 : lines.front().offset;
    for (const CodeViewLine& line : lines)
        value = end ? std::max(value, line.offset) : std::min(value, line.offset);
    return value;
}

// One source module: its header, then per file a record with one line block.
void write_module(Bytes& out, const CodeViewModule& module) {
    // Offsets inside the module count from here. This is a multiple of 4, since 8 bytes precede
    // the first module and each module ends padded.
    std::size_t start = out.size();
    std::vector<CodeViewLine> all;
    for (const CodeViewFile& file : module.files)
        all.insert(all.end(), file.lines.begin(), file.lines.end());
    out.u16(static_cast<std::uint16_t>(module.files.size()));
    out.u16(1);
    std::size_t file_offsets = out.size();
    for (std::size_t i = 0; i < module.files.size(); ++i)
        out.u32(0);
    out.u32(extent(all, false));
    out.u32(extent(all, true));
    out.u16(module.segment);
    out.align4();
    for (std::size_t i = 0; i < module.files.size(); ++i) {
        const CodeViewFile& file = module.files[i];
        out.patch32(file_offsets + 4 * i, static_cast<std::uint32_t>(out.size() - start));
        out.u16(1);
        out.u16(0);
        std::size_t block_offset = out.size();
        out.u32(0);
        out.u32(extent(file.lines, false));
        out.u32(extent(file.lines, true));
        out.u8(static_cast<std::uint8_t>(file.name.size()));
        out.raw(file.name.data(), file.name.size());
        out.align4();
        // Also relative to the module, not to the file record. With the single file "a.e" the
        // header pads to 20 bytes, the record's fixed part ends at 36 and the name at 40, so 40
        // goes in.
        out.patch32(block_offset, static_cast<std::uint32_t>(out.size() - start));
        out.u16(module.segment);
        out.u16(static_cast<std::uint16_t>(file.lines.size()));
        // All offsets come first, then all line numbers in the same order: the two arrays pair up
        // by index.
        for (const CodeViewLine& line : file.lines)
            out.u32(line.offset);
        for (const CodeViewLine& line : file.lines)
            out.u16(line.line);
        out.align4();
    }
}
} // namespace

std::vector<std::uint8_t> CodeViewWriter::write(const std::vector<CodeViewModule>& modules,
                                                const char* signature) {
    Bytes out;
    out.raw(signature, 4);
    out.u32(0); // directory offset, patched below
    std::vector<std::uint32_t> offsets, sizes;
    for (const CodeViewModule& module : modules) {
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        write_module(out, module);
        sizes.push_back(static_cast<std::uint32_t>(out.size() - offsets.back()));
    }
    out.patch32(4, static_cast<std::uint32_t>(out.size()));
    // Directory header: its own 16 bytes, then 12 bytes for each entry written below.
    out.u16(16);
    out.u16(12);
    out.u32(static_cast<std::uint32_t>(modules.size()));
    out.u32(0);
    out.u32(0);
    for (std::size_t i = 0; i < modules.size(); ++i) {
        out.u16(kSourceModule);
        out.u16(static_cast<std::uint16_t>(i + 1));
        out.u32(offsets[i]);
        out.u32(sizes[i]);
    }
    out.raw(signature, 4);
    // The length includes this field itself, so going back that far from the end finds the first
    // signature. Without modules it is 8 + 16 + 4 + 4 = 32.
    out.u32(static_cast<std::uint32_t>(out.size() + 4));
    return std::move(out.data());
}

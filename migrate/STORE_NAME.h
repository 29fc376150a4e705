// A file's name as the resource store takes it. The store's calls take ANSI names, and a tree may
// hold names outside the ANSI code page: such a file is reached from its own folder, made the
// current directory for the call, by its bare name, or by a copy beside it where the bare name
// too lies outside the code page.
#pragma once

#include <optional>
#include <string>

class STORE_NAME {
public:
    // For a file the store reads (reading) or writes; a written file's bare name must be one the
    // code page holds (the migration's own copies are).
    STORE_NAME(const std::string& path, bool reading);
    ~STORE_NAME();
    STORE_NAME(const STORE_NAME&) = delete;
    STORE_NAME& operator=(const STORE_NAME&) = delete;

    // The name to hand the store; null when the file cannot be reached by an ANSI name.
    const char* name() const { return name_ ? name_->c_str() : nullptr; }

    // The name in the ANSI code page when the code page holds every character of it.
    static std::optional<std::string> in_code_page(const std::string& name);

private:
    bool enter_folder(const std::string& folder);
    void take_copy(const std::string& path);

    std::optional<std::string> name_;
    std::wstring previous_directory_;
    bool copied_ = false;
};

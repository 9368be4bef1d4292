#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

/// A folder in which no other copy of the game works for as long as this lives. Whatever fails
/// throws `std::system_error`, and leaves the files as they were.
class LockedFolder {
public:
    explicit LockedFolder(std::filesystem::path path);

    /// The file's first `atMost` bytes; nothing if there is no such file.
    std::optional<std::string> read(const std::string& name, std::size_t atMost) const;
    /// On disk when it returns. A kill or a power cut leaves the old content or the new.
    void replace(const std::string& name, std::string_view content) const;
    /// Renames the file to a name that is not yet taken, and returns that name.
    std::string setAside(const std::string& name) const;

private:
    /// An open file descriptor.
    class File {
    public:
        File(const std::filesystem::path& path, int flags);
        File(const File&) = delete;
        File& operator=(const File&) = delete;
        ~File();

        const int descriptor;
    };

    std::filesystem::path path_;
    File folder_;
};

}  // namespace tenfold

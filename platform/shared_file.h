#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tenfold {

/// One turn at a file that other copies of the game use too. It follows links to the real file,
/// makes that file's folder if need be, and holds the folder's lock for as long as it lives. If the
/// lock is not to be had soon, the file can be read but not changed.
///
/// Whatever fails throws `std::system_error`, and leaves the files as they were.
class SharedFile {
public:
    explicit SharedFile(const std::filesystem::path& path);

    /// The file's first `atMost` bytes; nothing if there is no such file.
    std::optional<std::string> read(std::size_t atMost) const;
    /// On disk when it returns. A kill or a power cut leaves the old content or the new.
    void replace(std::string_view content) const;
    /// Renames the file to a name that is not yet taken, and returns its new path.
    std::filesystem::path setAside() const;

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

    void requireLock() const;

    std::filesystem::path path_;
    File folder_;
    bool locked_;
};

}  // namespace tenfold

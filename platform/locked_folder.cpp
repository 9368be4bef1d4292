/*
 * Reads and replaces files in one folder while holding an exclusive lock on the folder itself. The
 * lock hangs on the open descriptor in `folder_`, so it ends when that member is destroyed. New
 * content goes to a draft that is then renamed over the real file, so a reader never meets half of
 * it.
 */
#include "platform/locked_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tenfold {
namespace {

namespace fs = std::filesystem;

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call, class... Args>
auto checked(Call call, Args... args) {
    for (;;) {
        const auto result = call(args...);
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error{errno, std::generic_category()};
    }
}

}  // namespace

// Without O_NONBLOCK, a pipe in the place of a file would hang the game.
LockedFolder::File::File(const fs::path& path, int flags)
    : descriptor{checked(::open, path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)} {}

LockedFolder::File::~File() {
    ::close(descriptor);
}

// `path_` is declared before `folder_`, and must stay so: the folder is opened through the path
// already stored.
LockedFolder::LockedFolder(fs::path path)
    : path_{std::move(path)}, folder_{path_, O_RDONLY | O_DIRECTORY} {
    // Where the file system has no locks, saving unlocked is better than not saving.
    ::flock(folder_.descriptor, LOCK_EX);
}

std::optional<std::string> LockedFolder::read(const std::string& name, std::size_t atMost) const {
    if (!fs::exists(path_ / name)) return std::nullopt;
    const File file{path_ / name, O_RDONLY};
    std::string content;
    std::array<char, 4096> buffer{};
    while (content.size() < atMost) {
        // With `atMost` at 5000, the first full read asks for 4096 bytes and the next for 904.
        const std::size_t wanted = std::min(buffer.size(), atMost - content.size());
        const auto count = checked(::read, file.descriptor, buffer.data(), wanted);
        if (count == 0) break;
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void LockedFolder::replace(const std::string& name, std::string_view content) const {
    const fs::path draft = path_ / (name + ".new");
    try {
        const File file{draft, O_WRONLY | O_CREAT | O_TRUNC};
        while (!content.empty()) {
            // A write may take only part of the content; the loop goes on with the rest.
            const auto count = checked(::write, file.descriptor, content.data(), content.size());
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        // The content must reach the disk before the rename, or a power cut could leave the real
        // name on an incomplete file.
        checked(::fsync, file.descriptor);
        fs::rename(draft, path_ / name);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename is a change to the folder, which needs a sync of its own to last.
    checked(::fsync, folder_.descriptor);
}

std::string LockedFolder::setAside(const std::string& name) const {
    for (int attempt = 1;; ++attempt) {
        std::string aside = name + ".damaged-" + std::to_string(attempt);
        // A rename would silently overwrite an earlier damaged copy, so taken numbers are skipped:
        // with `-1` and `-2` present, the file becomes `-3`.
        if (fs::exists(path_ / aside)) continue;
        fs::rename(path_ / name, path_ / aside);
        return aside;
    }
}

}  // namespace tenfold

#include "platform/shared_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>

namespace tenfold {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Long enough for another copy's save; the window stands still meanwhile.
constexpr auto kPatience = 200ms;

[[noreturn]] void fail(int error) {
    throw std::system_error{error, std::generic_category()};
}

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call, class... Args>
auto checked(Call call, Args... args) {
    for (;;) {
        const auto result = call(args...);
        if (result >= 0) return result;
        if (errno != EINTR) fail(errno);
    }
}

/// Where the links from `path` end, whether or not a file is there yet.
fs::path followed(fs::path path) {
    const fs::file_status end = fs::status(path);  // Throws if the links run in a circle.
    // A link to /dev/null must not get the device replaced.
    if (fs::is_character_file(end) || fs::is_block_file(end)) fail(ENOTSUP);
    while (fs::is_symlink(path)) path = path.parent_path() / fs::read_symlink(path);
    return path;
}

/// Makes what is missing of `folder`, for the user's eyes alone.
fs::path made(fs::path folder) {
    if (folder.has_relative_path() && !fs::exists(folder)) {
        made(folder.parent_path());
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) fail(errno);
    }
    return folder;
}

/// False if another process keeps the lock for longer than our patience.
bool lock(int descriptor) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Any other failure is a file system without locks, where saving unlocked beats not saving.
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace

// Without O_NONBLOCK, a pipe in the place of a file would hang the game.
SharedFile::File::File(const fs::path& path, int flags)
    : descriptor{checked(::open, path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666)} {}

SharedFile::File::~File() {
    ::close(descriptor);
}

SharedFile::SharedFile(const fs::path& path)
    : path_{followed(path)},
      folder_{made(path_.parent_path()), O_RDONLY | O_DIRECTORY},
      locked_{lock(folder_.descriptor)} {}

std::optional<std::string> SharedFile::read(std::size_t atMost) const {
    if (!fs::exists(path_)) return std::nullopt;
    const File file{path_, O_RDONLY};
    std::string content;
    std::array<char, 4096> buffer{};
    while (content.size() < atMost) {
        const std::size_t wanted = std::min(buffer.size(), atMost - content.size());
        const auto count = checked(::read, file.descriptor, buffer.data(), wanted);
        if (count == 0) break;
        content.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return content;
}

void SharedFile::replace(std::string_view content) const {
    requireLock();
    const fs::path draft = path_.string() + ".new";
    try {
        const File file{draft, O_WRONLY | O_CREAT | O_TRUNC};
        while (!content.empty()) {
            const auto count = checked(::write, file.descriptor, content.data(), content.size());
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        checked(::fsync, file.descriptor);
        fs::rename(draft, path_);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    checked(::fsync, folder_.descriptor);
}

fs::path SharedFile::setAside() const {
    requireLock();
    for (int attempt = 1;; ++attempt) {
        fs::path aside = path_.string() + ".damaged-" + std::to_string(attempt);
        if (fs::exists(aside)) continue;
        fs::rename(path_, aside);
        return aside;
    }
}

void SharedFile::requireLock() const {
    if (!locked_) fail(EBUSY);
}

}  // namespace tenfold

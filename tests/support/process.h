#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tenfold {

/// A new folder that goes, with all that is in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path path;
};

/// Empty if there is no such file.
std::string contentOf(const std::filesystem::path& file);

/// Watches for `condition`, and returns false if it has not come to hold in half a minute.
bool eventually(const std::function<bool()>& condition);

/// A child process, which never outlives this.
class Process {
public:
    /// Runs a command, with its standard output and error going to `output()`.
    explicit Process(std::vector<std::string> command);
    /// Runs `work`, and exits with what it returns.
    explicit Process(const std::function<int()>& work);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    std::string output() const { return contentOf(folder_.path / "output"); }
    /// Waits for the end, and returns the exit status, or the negated signal that ended it.
    int wait();
    int end(int signal);

private:
    TempFolder folder_;
    /// 0 once the process has been waited for.
    pid_t id_;
    int status_ = 0;
};

}  // namespace tenfold

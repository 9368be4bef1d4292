/*
 * Runs child processes for the tests and keeps their output in a temporary folder. The constructor
 * forks, and the child sends its output to a file that the parent can read at any time. Ending and
 * waiting share the process id, which becomes 0 once the child is reaped.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

namespace tenfold {
namespace {

std::filesystem::path makeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tenfold-XXXXXX";
    if (!::mkdtemp(path.data())) throw std::runtime_error{"cannot make " + path};
    return path;
}

int execute(std::vector<std::string>& command) {
    // One more than the words, as execvp needs a null pointer at the end.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    ::execvp(arguments[0], arguments.data());
    // Reached only if execvp failed; the message lands in output(), and 127 is the shell's status
    // for a command not found.
    std::perror(arguments[0]);
    return 127;
}

}  // namespace

TempFolder::TempFolder() : path{makeFolder()} {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code, a failed removal cannot throw out of the destructor.
    std::filesystem::remove_all(path, ignored);
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream{file}.rdbuf();
    return content.str();
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

Process::Process(std::vector<std::string> command) : Process{[&] { return execute(command); }} {}

Process::Process(const std::function<int()>& work) : id_{::fork()} {
    if (id_ < 0) throw std::runtime_error{"cannot start a process"};
    // The parent leaves here. The child must never return, or its copy of the destructors would
    // delete the shared folder, so it finishes with _exit.
    if (id_ > 0) return;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = ::creat((folder_.path / "output").c_str(), 0600);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::_exit([&]() noexcept { return work(); }());
}

Process::~Process() {
    end(SIGKILL);
}

int Process::wait() {
    // Clearing the id makes a second wait return the stored status, and keeps a later kill from a
    // process that has reused the number.
    if (id_ != 0) ::waitpid(std::exchange(id_, 0), &status_, 0);
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
}

int Process::end(int signal) {
    if (id_ != 0) ::kill(id_, signal);
    return wait();
}

}  // namespace tenfold

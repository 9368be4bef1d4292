#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "runtime/storage.h"
#include "runtime/trace.h"

namespace tenfold {

/// Keeps each store as one JSON object, in `<name>.json`.
///
/// A change is on disk when it returns, on top of whatever another copy of the game has written
/// meanwhile. A damaged file is set aside; in its place, or a missing one's, the next change writes
/// all that the store knows. Where the file cannot be used, the store says so in one line, goes on
/// from memory, and tries again with the next change and when it ends.
class FileStorage final : public Storage {
public:
    FileStorage(std::filesystem::path folder, Trace trace);

    Store& open(const std::string& name) override;

private:
    std::filesystem::path folder_;
    Trace trace_;
    std::map<std::string, std::unique_ptr<Store>> stores_;
};

/// The user's data folder for the application, which need not exist; empty if the user has no home.
std::filesystem::path dataFolder(const char* application);

}  // namespace tenfold

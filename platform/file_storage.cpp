#include "platform/file_storage.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/shared_file.h"

namespace tenfold {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t kMostBytes = std::size_t{1} << 20;
constexpr int kMostDepth = 64;

/// Nothing if the text is not an object, or is so large or deep that handling it would be a risk.
std::optional<json> parseRecord(const std::string& text) {
    // The parser would take a zero byte for the end of the text.
    if (text.size() > kMostBytes || text.find('\0') != std::string::npos) return std::nullopt;
    bool tooDeep = false;
    const auto keep = [&](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > kMostDepth;
        return !tooDeep;
    };
    json record = json::parse(text, keep, /*allow_exceptions=*/false);
    if (tooDeep || !record.is_object()) return std::nullopt;
    return record;
}

/// Whole numbers are written without a fraction.
json toJson(double number) {
    constexpr double kExactUpTo = 0x1p53;
    const bool whole = std::trunc(number) == number && std::abs(number) <= kExactUpTo;
    return whole ? json(static_cast<std::int64_t>(number)) : json(number);
}

class FileStore final : public Store {
public:
    FileStore(fs::path path, Trace trace) : path_{std::move(path)}, trace_{std::move(trace)} {
        sync();
    }

    ~FileStore() override {
        try {
            if (hasUnsaved()) sync();
        } catch (const std::exception& error) {
            complain("in " + path_.string() + " (" + error.what() + ")");
        }
    }

    StoredValue get(const std::string& key) const override {
        const auto value = record_.find(key);
        if (value == record_.end() || value->is_null()) return {};
        if (value->is_boolean()) return value->get<bool>();
        if (value->is_number()) return value->get<double>();
        if (value->is_string()) return value->get<std::string>();
        return Compound{};
    }

    void set(const std::string& key, double value) override {
        record_[key] = unsaved_[key] = toJson(value);
        sync();
    }

    void clear() override {
        record_.clear();
        unsaved_.clear();
        clearUnsaved_ = true;
        sync();
    }

private:
    bool hasUnsaved() const { return clearUnsaved_ || !unsaved_.empty(); }

    /// Takes in what the file holds now, and writes back what it lacks.
    void sync() {
        if (!path_.has_parent_path()) return complain("(neither XDG_DATA_HOME nor HOME is set)");
        try {
            const SharedFile file{path_};
            load(file);
            if (hasUnsaved()) save(file);
        } catch (const std::system_error& error) {
            complain("in " + path_.string() + " (" + error.code().message() + ")");
        }
    }

    /// A reset leaves an empty record. A missing or damaged file is therefore never a reset, and
    /// takes nothing away from what we know.
    void load(const SharedFile& file) {
        const auto text = file.read(kMostBytes + 1);
        if (!text) return;
        auto found = parseRecord(*text);
        if (!found) {
            trace_(path_.string() + " is damaged; kept as " + file.setAside().string());
        } else if (!clearUnsaved_) {
            record_ = *std::move(found);
            record_.update(unsaved_);
        }
    }

    void save(const SharedFile& file) {
        file.replace(record_.dump() + '\n');
        unsaved_.clear();
        clearUnsaved_ = false;
    }

    void complain(const std::string& whereAndWhy) {
        if (std::exchange(complained_, true)) return;
        trace_("cannot keep progress " + whereAndWhy + "; playing on from memory");
    }

    fs::path path_;
    Trace trace_;
    /// The file as it was last seen, with our changes on top.
    json record_ = json::object();
    // What has been done to `record_` but not yet to the file.
    bool clearUnsaved_ = false;
    json unsaved_ = json::object();
    bool complained_ = false;
};

}  // namespace

FileStorage::FileStorage(fs::path folder, Trace trace)
    : folder_{std::move(folder)}, trace_{std::move(trace)} {}

Store& FileStorage::open(const std::string& name) {
    auto& store = stores_[name];
    if (!store) store = std::make_unique<FileStore>(folder_ / (name + ".json"), trace_);
    return *store;
}

fs::path dataFolder(const char* application) {
    // SDL_GetPrefPath takes an empty variable for the root, and names no folder that it cannot
    // make.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path{data} / application;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path{home} / ".local/share" / application;
    }
    return {};
}

}  // namespace tenfold

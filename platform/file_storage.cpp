#include "platform/file_storage.h"

#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/locked_folder.h"
#include "platform/sdl.h"

namespace tenfold {
namespace {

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
    FileStore(std::filesystem::path folder, std::string file, Trace trace)
        : folder_{std::move(folder)}, file_{std::move(file)}, trace_{std::move(trace)} {
        withFolder([this](const LockedFolder& locked) { record_ = load(locked); });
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
        save();
    }

    void clear() override {
        record_.clear();
        unsaved_.clear();
        clearUnsaved_ = true;
        save();
    }

private:
    json load(const LockedFolder& locked) const {
        if (const auto text = locked.read(file_, kMostBytes + 1)) {
            if (auto record = parseRecord(*text)) return *std::move(record);
            trace_((folder_ / file_).string() + " is damaged; kept as " + locked.setAside(file_));
        }
        return json::object();
    }

    void save() {
        withFolder([this](const LockedFolder& locked) {
            json record = load(locked);
            if (clearUnsaved_) record.clear();
            record.update(unsaved_);
            locked.replace(file_, record.dump() + '\n');
            unsaved_.clear();
            clearUnsaved_ = false;
        });
    }

    void withFolder(const std::function<void(const LockedFolder&)>& work) {
        try {
            work(LockedFolder{folder_});
        } catch (const std::system_error& error) {
            if (std::exchange(complained_, true)) return;
            trace_("cannot keep progress in " + (folder_ / file_).string() + " (" +
                   error.code().message() + "); playing on from memory");
        }
    }

    std::filesystem::path folder_;
    std::string file_;
    Trace trace_;
    json record_ = json::object();
    // What has been done to `record_` but not yet to the file.
    bool clearUnsaved_ = false;
    json unsaved_ = json::object();
    bool complained_ = false;
};

}  // namespace

FileStorage::FileStorage(std::filesystem::path folder, Trace trace)
    : folder_{std::move(folder)}, trace_{std::move(trace)} {}

Store& FileStorage::open(const std::string& name) {
    auto& store = stores_[name];
    if (!store) store = std::make_unique<FileStore>(folder_, name + ".json", trace_);
    return *store;
}

std::filesystem::path dataFolder(const char* application) {
    const Owned<char> path{SDL_GetPrefPath(nullptr, application)};
    return path ? path.get() : "";
}

}  // namespace tenfold

#pragma once

#include <string>
#include <variant>

namespace tenfold {

/// A stored list or record, whose content is of no interest.
struct Compound {
    bool operator==(const Compound&) const = default;
};

/// `std::monostate` stands for a missing key and for null.
using StoredValue = std::variant<std::monostate, bool, double, std::string, Compound>;

/// Keys and values that outlast the run, with no call to save them. No operation fails.
class Store {
public:
    virtual ~Store() = default;

    virtual StoredValue get(const std::string& key) const = 0;
    virtual void set(const std::string& key, double value) = 0;
    virtual void clear() = 0;
};

/// The device's stores. The same name gives the same store, which lives as long as the storage.
class Storage {
public:
    virtual ~Storage() = default;

    virtual Store& open(const std::string& name) = 0;
};

}  // namespace tenfold

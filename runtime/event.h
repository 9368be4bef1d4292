#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

/// Something that handlers can be wired to. A handler is known by its name: wiring a name that is
/// already wired does nothing, so a script may wire its controls each time it runs.
template <class... Args>
class Event {
public:
    void wire(std::string_view name, std::function<void(const Args&...)> handler) {
        if (std::ranges::find(handlers_, name, &Handler::name) != handlers_.end()) return;
        handlers_.push_back({std::string{name}, std::move(handler)});
    }

    bool wired() const { return !handlers_.empty(); }

    /// Runs the handlers that are wired at this moment, in the order of their wiring.
    void emit(const Args&... args) const {
        const std::vector<Handler> handlers = handlers_;  // A handler may wire another.
        for (const Handler& handler : handlers) handler.run(args...);
    }

private:
    struct Handler {
        std::string name;
        std::function<void(const Args&...)> run;
    };

    std::vector<Handler> handlers_;
};

}  // namespace tenfold

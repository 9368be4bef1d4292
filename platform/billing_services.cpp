/*
 * Turns requests into closures in a queue, which a repeating timer works off one per tick. Results
 * go out through signals on a later tick, not from within the call, so a caller has time to get
 * ready for them. The inventory is checked when a request is served, not when it is made.
 */
#include "platform/billing_services.h"

#include <queue>
#include <set>

namespace tenfold {
namespace {

constexpr Duration kLatency = std::chrono::milliseconds{150};

class SandboxConnection final : public BillingConnection {
public:
    explicit SandboxConnection(Clock& clock) : clock_{clock} {}

    void start(const std::string& /*publicKey*/) override {
        later([this] { serviceReady.emit({}); });
    }

    void purchase(const std::string& productId) override {
        later([this, productId] {
            // `insert` reports false for an id that is already there.
            if (inventory_.insert(productId).second) {
                purchaseSucceeded.emit({productId, {{productId}}});
            } else {
                purchaseFailed.emit({productId, "the item is already owned"});
            }
        });
    }

    void consume(const std::string& productId) override {
        later([this, productId] {
            if (inventory_.erase(productId) != 0) {
                consumeSucceeded.emit({productId});
            } else {
                consumeFailed.emit({productId, "the item is not owned"});
            }
        });
    }

    /// There is no other copy of the inventory to reload it from.
    void reloadInventory() override {}

private:
    void later(std::function<void()> request) {
        requests_.push(std::move(request));
        // A running timer is left alone, as a restart would put off those waiting. Two requests
        // made together on an idle service are served after 150 and 300 ms.
        if (!service_.running()) service_ = clock_.every(kLatency, [this] { serveNext(); });
    }

    void serveNext() {
        // The request leaves the queue, and the timer stops if need be, before it runs. Its
        // listeners may ask for more, and `later` then finds a consistent queue and restarts the
        // timer; stopping afterwards would strand the new request.
        const auto request = std::move(requests_.front());
        requests_.pop();
        if (requests_.empty()) service_.stop();
        request();
    }

    // Not owned; it has to outlive the connection.
    Clock& clock_;
    std::queue<std::function<void()>> requests_;
    std::set<std::string> inventory_;
    Timer service_;
};

}  // namespace

std::unique_ptr<BillingConnection> SandboxBilling::connect() {
    return std::make_unique<SandboxConnection>(clock_);
}

}  // namespace tenfold

#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/billing.h"
#include "runtime/trace.h"

namespace tenfold {

/// A donation: its button on the about screen, that button's handler, and the store's item.
struct Product {
    std::string_view button;
    std::string_view handler;
    std::string_view id;
};

inline constexpr std::array<Product, 4> kProducts{{
    {"donate1", "spende1", "donate_1"},
    {"donate3", "spende3", "donate_3"},
    {"donate5", "spende5", "donate_5"},
    {"donate10", "spende10", "donate_10"},
}};

/// The game's dealings with the app store. They unlock nothing, and show only in the trace.
class Donations {
public:
    Donations(BillingService& service, std::string publicKey, Trace trace);
    Donations(const Donations&) = delete;
    Donations& operator=(const Donations&) = delete;

    /// Connects, where the device has billing. Without a connection the calls below do nothing.
    void startBilling();
    void listenForOutcomes();
    void spende(const Product& product);

private:
    void onReady();
    void onUnsupported();
    void onPurchaseSuccess(const BillingResult& result);
    void onPurchaseFailed(const BillingError& error);
    void onItemConsumed(const BillingResult& result);
    void onConsumeFailed(const BillingError& error);

    BillingService& service_;
    std::string publicKey_;
    Trace trace_;
    std::unique_ptr<BillingConnection> connection_;
};

}  // namespace tenfold

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/event.h"

namespace tenfold {

struct Purchase {
    std::string productId;
};

struct BillingResult {
    std::string productId{};
    std::vector<Purchase> purchases{};
};

struct BillingError {
    std::string productId;
    std::string message;
};

/// The line to an app store. No request answers at once: each outcome comes later, as an event.
class BillingConnection {
public:
    virtual ~BillingConnection() = default;

    Event<BillingResult> serviceReady;
    Event<BillingResult> serviceNotSupported;
    Event<BillingResult> purchaseSucceeded;
    Event<BillingError> purchaseFailed;
    Event<BillingResult> consumeSucceeded;
    Event<BillingError> consumeFailed;

    virtual void start(const std::string& publicKey) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId) = 0;
    virtual void reloadInventory() = 0;
};

/// In-app billing, as far as the device has it.
class BillingService {
public:
    virtual ~BillingService() = default;

    virtual bool isSupported() const = 0;
    /// To be called only where billing is supported.
    virtual std::unique_ptr<BillingConnection> connect() = 0;
};

}  // namespace tenfold

#pragma once

#include "runtime/billing.h"
#include "runtime/clock.h"

namespace tenfold {

/// A device without an app store.
class NoBilling final : public BillingService {
public:
    bool isSupported() const override { return false; }
    std::unique_ptr<BillingConnection> connect() override { return nullptr; }
};

/// A local store that takes no money. It serves requests in order, each a moment later by `clock`,
/// and keeps an inventory: what is owned cannot be bought, and only what is owned can be consumed.
class SandboxBilling final : public BillingService {
public:
    explicit SandboxBilling(Clock& clock) : clock_{clock} {}

    bool isSupported() const override { return true; }
    std::unique_ptr<BillingConnection> connect() override;

private:
    Clock& clock_;
};

}  // namespace tenfold

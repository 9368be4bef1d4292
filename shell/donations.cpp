/*
 * Passes donation requests to the billing service and writes what comes back to the trace.
 * Connecting comes first; where billing is unsupported the connection stays null, and later
 * requests return at once. Outcomes arrive through handlers wired on the connection, in a second
 * step apart from connecting.
 */
#include "shell/donations.h"

#include <functional>

namespace tenfold {

Donations::Donations(BillingService& service, std::string publicKey, Trace trace)
    : service_{service}, publicKey_{std::move(publicKey)}, trace_{std::move(trace)} {}

void Donations::startBilling() {
    if (!service_.isSupported()) {
        trace_("no");
        return;
    }
    connection_ = service_.connect();
    // Both handlers are wired before `start`, so that an answer given during that call is not
    // missed.
    connection_->serviceReady.wire("onReady", [this](auto&) { onReady(); });
    connection_->serviceNotSupported.wire("onUnsupported", [this](auto&) { onUnsupported(); });
    connection_->start(publicKey_);
}

void Donations::listenForOutcomes() {
    if (!connection_) return;
    // Turns a member function into a handler that holds the bare `this`, so this object must stay
    // alive while the connection can report.
    const auto bound = [this](auto handler) { return std::bind_front(handler, this); };
    connection_->purchaseSucceeded.wire("onPurchaseSuccess", bound(&Donations::onPurchaseSuccess));
    connection_->purchaseFailed.wire("onPurchaseFailed", bound(&Donations::onPurchaseFailed));
    connection_->consumeSucceeded.wire("onItemConsumed", bound(&Donations::onItemConsumed));
    connection_->consumeFailed.wire("onConsumeFailed", bound(&Donations::onConsumeFailed));
}

void Donations::spende(const Product& product) {
    if (!connection_) return;
    const std::string id{product.id};
    connection_->purchase(id);
    connection_->consume(id);
}

void Donations::onReady() {
    trace_("service now ready- you can now make purchases.");
}

void Donations::onUnsupported() {
    trace_("sorry, in app billing won't work on this phone!");
}

void Donations::onPurchaseSuccess(const BillingResult& result) {
    // `front()` on an empty list would be undefined behaviour.
    if (result.purchases.empty()) return;
    trace_("you purchased the item " + result.purchases.front().productId);
}

void Donations::onPurchaseFailed(const BillingError& error) {
    trace_("Something went wrong with the purchase of " + error.productId + ": " + error.message);
}

void Donations::onItemConsumed(const BillingResult& result) {
    trace_("you consumed the item " + result.productId);
    // Needs no null check: this handler is wired only on an existing connection.
    connection_->reloadInventory();
}

void Donations::onConsumeFailed(const BillingError& error) {
    trace_("Something went wrong consuming " + error.productId + ": " + error.message);
}

}  // namespace tenfold

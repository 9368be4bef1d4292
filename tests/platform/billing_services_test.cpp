/*
 * Checks that the sandbox store answers through the clock, in the order of the calls, and keeps
 * track of what is owned.
 */
#include "platform/billing_services.h"

#include <gmock/gmock.h>

namespace tenfold {
namespace {

TEST(SandboxBilling, AnswersLaterInOrderAndByItsInventory) {
    Clock clock;
    const auto store = SandboxBilling{clock}.connect();
    std::vector<std::string> log;
    store->serviceReady.wire("f", [&](auto&) { log.emplace_back("ready"); });
    store->purchaseSucceeded.wire(
        "f", [&](auto& e) { log.push_back("sold " + e.purchases.at(0).productId); });
    store->purchaseFailed.wire("f", [&](auto& e) { log.push_back("unsold " + e.productId); });
    store->consumeSucceeded.wire("f", [&](auto& e) { log.push_back("used " + e.productId); });
    store->consumeFailed.wire("f", [&](auto& e) { log.push_back("unused " + e.productId); });

    store->start("");
    store->purchase("a");
    // The first purchase leaves "a" owned, so this one fails; only the consume further down makes
    // it purchasable again. "b" was not bought, so it cannot be consumed.
    store->purchase("a");
    store->consume("b");
    store->consume("a");
    store->purchase("a");
    // No call answers before it returns; the events come as the clock ticks.
    EXPECT_THAT(log, testing::IsEmpty());

    while (clock.tickBy(std::chrono::seconds{10})) continue;
    EXPECT_THAT(
        log, testing::ElementsAre("ready", "sold a", "unsold a", "unused b", "used a", "sold a"));
    EXPECT_FALSE(clock.untilDue());
}

}  // namespace
}  // namespace tenfold

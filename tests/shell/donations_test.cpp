/*
 * Runs the donation screen against a billing service that records requests and speaks only when a
 * test emits one of its signals. Requests travel from the buttons to the connection, and outcomes
 * travel back through signals into the game's trace. Keeping the two apart shows that buying does
 * not wait for any answer.
 */
#include <gmock/gmock.h>

#include "tests/support/game.h"

namespace tenfold {
namespace {

using testing::ElementsAre;

/// Notes each request, and reports only what the test makes it report.
struct ScriptedBilling final : BillingService {
    struct Connection final : BillingConnection {
        Lines requests;
        std::function<void()> onReload;

        void start(const std::string& key) override {
            // Both signals must be wired before the start, or an early answer would be missed. The
            // recorded line differs if they are not.
            const bool heard = serviceReady.wired() && serviceNotSupported.wired();
            requests.push_back((heard ? "start with " : "start unheard with ") + key);
        }
        void purchase(const std::string& id) override { requests.push_back("purchase " + id); }
        void consume(const std::string& id) override { requests.push_back("consume " + id); }
        // Calling an empty function throws, so a test that leads to a reload has to set onReload
        // first.
        void reloadInventory() override { onReload(); }
    };

    Connection* store = nullptr;

    bool isSupported() const override { return true; }
    std::unique_ptr<BillingConnection> connect() override {
        auto connection = std::make_unique<Connection>();
        // The caller takes ownership of the connection. The raw pointer lets the test reach it and
        // is valid only as long as the game keeps it.
        store = connection.get();
        return connection;
    }
};

struct Donating : testing::Test {
    ScriptedBilling billing;
    Game game{{.billing = &billing}};
    // The order of these members matters: the game takes the service's address, and this reference
    // needs the connection that building the game has made.
    ScriptedBilling::Connection& store = *billing.store;

    Donating() {
        // An odd number of taps ends on the donation screen. Visiting it twice would reveal a
        // second connection or handlers wired twice.
        for (int taps = 0; taps < 3; ++taps) game.go(spot::kAbout);  // There, back and there again.
    }
};

TEST_F(Donating, EachButtonBuysAndConsumesOnceWhateverTheServiceHasSaid) {
    store.serviceNotSupported.emit({});
    for (const Point button : spot::kDonations) game.tap(button);
    // Each tap asks for the purchase and at once for its consumption, with no success reported in
    // between and even after the service has said it is not supported.
    EXPECT_THAT(store.requests,
                ElementsAre("start with the key", "purchase donate_1", "consume donate_1",
                            "purchase donate_3", "consume donate_3", "purchase donate_5",
                            "consume donate_5", "purchase donate_10", "consume donate_10"));
}

TEST_F(Donating, EachOutcomeWritesItsLineAndChangesNothingEvenAfterLeaving) {
    game.go(spot::kAbout);
    store.onReload = [&] { game.trace.emplace_back("(reload)"); };
    store.serviceReady.emit({});
    store.serviceNotSupported.emit({});
    // Two items are reported but only the first is written to the trace, and the empty list that
    // follows writes nothing.
    store.purchaseSucceeded.emit({"unread", {{"donate_3"}, {"donate_5"}}});
    store.purchaseSucceeded.emit({"unread", {}});
    store.purchaseFailed.emit({"donate_1", "declined"});
    store.consumeSucceeded.emit({"donate_3"});
    store.consumeFailed.emit({"donate_1", "not owned"});
    EXPECT_THAT(game.trace,
                ElementsAre("service now ready- you can now make purchases.",
                            "sorry, in app billing won't work on this phone!",
                            "you purchased the item donate_3",
                            "Something went wrong with the purchase of donate_1: declined",
                            "you consumed the item donate_3", "(reload)",
                            "Something went wrong consuming donate_1: not owned"));
    // The outcomes arrived after the screen was left, and they neither moved the game nor wrote to
    // the store.
    EXPECT_TRUE(game.onMenu());
    EXPECT_EQ(game.saved.writes, 0);
}

TEST(WithoutBilling, TheOnlyLineOfTheRunIsNo) {
    Game game;
    game.go(spot::kAbout);
    for (const Point button : spot::kDonations) game.tap(button);
    game.go(spot::kAbout);
    EXPECT_TRUE(game.onMenu());
    // The line appears once although the screen was visited and its four buttons were tapped.
    EXPECT_THAT(game.trace, ElementsAre("no"));
}

}  // namespace
}  // namespace tenfold

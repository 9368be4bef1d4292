#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/billing.h"
#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/storage.h"
#include "runtime/trace.h"
#include "shell/donations.h"
#include "shell/level_table.h"
#include "shell/progress.h"
#include "shell/scenes.h"

namespace tenfold {

/// What the game needs of the device. The storage and the billing service must outlast its run.
struct Services {
    Storage& storage;
    BillingService& billing;
    std::string storePublicKey;
    Trace trace;
};

/// The main timeline: the root of the display tree, and the whole flow from screen to screen. It
/// creates and draws nothing. Its scripts find the artwork's objects by name, and wire them.
class Variablen final : public Clip {
public:
    Variablen(Timeline artwork, const Services& services);

    /// The progress flags, which the menu shows. A board sets its own, and only to `kSolved`.
    Family<LevelSlot, double> lv;
    /// The progress store; open from the end of the opening on.
    Store* so = nullptr;

    /// The board on the frame shown, if there is one.
    DisplayObject* board() const { return find("board"); }

private:
    // Frame scripts.
    void loadProgress();
    void clearProgress();
    void showLevelMenu();
    void showResetConfirmation();
    void showHowtoPage(Page page);
    void showAboutScreen();
    void showLevelScreen(const Level& level);

    // Handlers.
    void click_yes();
    void click_no();
    void click_go(Page page);
    void click_back(Page page);
    void click_home();
    void click_gohome();
    void click_startup();
    void fl_ZoomHandler(Zoom zoom) const;
    static void fl_PanHandler(DisplayObject& panned, Point offset);

    void wireTap(std::string_view control, std::string_view name, std::function<void()> handler);
    /// Shows one of two objects and hides the other, which goes on taking taps.
    void showEither(bool first, std::string_view firstName, std::string_view secondName);

    Storage& storage_;
    Donations donations_;
};

}  // namespace tenfold

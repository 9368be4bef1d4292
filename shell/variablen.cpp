/*
 * Runs the flow from screen to screen by scripts attached to frames. The constructor attaches them
 * all; when the playhead reaches a screen, its script stops there, finds the objects by name and
 * wires their handlers. A handler then only moves the playhead into a run of frames, and the
 * script on the run's last frame jumps to the next scene. Progress is loaded on the frame before
 * the menu, which reads the flags to choose what it shows.
 */
#include "shell/variablen.h"

#include <algorithm>

namespace tenfold {
namespace {

constexpr double kLowerLimit = 0.5;
constexpr double kUpperLimit = 3;
// The snaps lie just inside the limits, so that a step with factors of 1 leaves a snapped scale as
// it is.
constexpr double kLowerSnap = 0.51;
constexpr double kUpperSnap = 2.99;

/// The limits are tested before the second factor is applied, so one step can end beyond them.
double zoomedScale(double scaleY, Zoom zoom) {
    // From 2, factors of 1.2 give a trial of 2.4 and a result of 2.88; factors of 1.5 give a trial
    // of 3, which snaps to 2.99.
    const double trial = scaleY * zoom.factorY;
    if (trial <= kLowerLimit) return kLowerSnap;
    if (trial >= kUpperLimit) return kUpperSnap;
    return trial * zoom.factorX;
}

}  // namespace

Variablen::Variablen(Timeline artwork, const Services& services)
    : Clip{std::move(artwork)},
      storage_{services.storage},
      donations_{services.billing, services.storePublicKey, services.trace} {
    const auto backToMenu = [this] { goToAndStop(kStartupScene, LevelMenu); };

    addScript(OpeningScene, kOpening.first, [this] { donations_.startBilling(); });
    addScript(kStartupScene, kLoadFrame, [this] { loadProgress(); });
    addScript(kStartupScene, LevelMenu, [this] { showLevelMenu(); });

    for (const Level& level : LevelTable) {
        // Capturing `level` by reference is sound beyond the loop, because it refers to an element
        // of a table with static storage. The same holds for `side` below.
        addScript(kStartupScene, level.transition().last, [&] { goToAndPlay(level.scene, 1); });
        addScript(level.scene, LevelScreen, [&] { showLevelScreen(level); });
        addScript(level.scene, kLevelExit.last, backToMenu);
    }

    for (const SideScreen& side : kSideScreens) {
        addScript(kStartupScene, side.transition.last, [&] { goToAndStop(side.scene, 1); });
        addScript(side.scene, side.exit.last, backToMenu);
    }
    addScript(kReset.scene, 1, [this] { showResetConfirmation(); });
    addScript(kReset.scene, kConfirmedReset.last, [this] { clearProgress(); });
    for (const Page page : Page::all()) {
        // The page is captured by value, since the loop variable is gone by the time the script
        // runs.
        addScript(kHowto.scene, page.number(), [this, page] { showHowtoPage(page); });
    }
    addScript(kAbout.scene, 1, [this] { showAboutScreen(); });
}

void Variablen::loadProgress() {
    so = &storage_.open("savedata");
    // A missing key reads as `std::monostate` and loads as 0, so a new store gives fifteen
    // unsolved levels.
    for (const LevelSlot slot : LevelSlot::all()) lv[slot] = loadFlag(so->get(storeKey(slot)));
}

void Variablen::clearProgress() {
    // This empties the store but leaves `lv` alone; going back to the load frame is what sets the
    // flags to 0.
    so->clear();
    goToAndPlay(kStartupScene, kLoadFrame);
}

void Variablen::showLevelMenu() {
    stop();
    // The comparison is exact, so a flag of 2 or NaN counts as unsolved.
    const auto solved = [](double flag) { return flag == kSolved; };
    showEither(std::ranges::all_of(lv, solved), "logo2", "logo1");
    for (const Level& level : LevelTable) {
        showEither(solved(lv[level.slot]), level.picture, level.placeholder());
    }

    for (const Level& level : LevelTable) {
        const auto open = [&] { goToAndPlay(level.transition().first); };
        // Picture and placeholder both get the handler, because hiding one only makes it
        // transparent and it still takes taps.
        wireTap(level.menuButton(), level.menuHandler(), open);
        wireTap(level.picture, level.menuHandler(), open);
        wireTap(level.placeholder(), level.menuHandler(), open);
    }
    for (const SideScreen& side : kSideScreens) {
        wireTap(side.button, side.menuHandler, [&] { goToAndPlay(side.transition.first); });
    }
}

void Variablen::showResetConfirmation() {
    stop();
    wireTap("btn_yes", "click_yes", [this] { click_yes(); });
    wireTap("btn_no", "click_no", [this] { click_no(); });
    wireTap(kReset.button, "click_no", [this] { click_no(); });
}

void Variablen::showHowtoPage(Page page) {
    stop();
    // Page 1 gets no way back and page 6 no way on, which keeps the handlers' target frames within
    // 1 to 6.
    if (page.number() < Page::kCount) {
        wireTap(page.name("btn_go"), page.name("click_go"), [this, page] { click_go(page); });
    }
    if (page.number() > 1) {
        wireTap(page.name("btn_back"), page.name("click_back"), [this, page] { click_back(page); });
    }
    wireTap(kHowto.button, page.name("click_home"), [this] { click_home(); });
}

void Variablen::showAboutScreen() {
    stop();
    wireTap(kAbout.button, "click_gohome", [this] { click_gohome(); });
    // Outcomes are wired before the buttons, so that a donation cannot be asked for unheard.
    donations_.listenForOutcomes();
    for (const Product& product : kProducts) {
        wireTap(product.button, product.handler, [&] { donations_.spende(product); });
    }
}

void Variablen::showLevelScreen(const Level& level) {
    stop();
    stage().enterGestureMode();
    // The stage outlives the levels. All wire the same name to it, so that a pinch is one step.
    stage().zoomed.wire("fl_ZoomHandler", [this](Zoom zoom) { fl_ZoomHandler(zoom); });
    // The pan handler may keep this reference because it is wired to that same board. The zoom
    // handler sits on the stage and has to look the board up each time.
    DisplayObject& shown = get("board");
    shown.panned.wire(level.handler("fl_PanHandler"),
                      [&shown](Point offset) { fl_PanHandler(shown, offset); });
    wireTap("btn_back", level.handler("click_startup"), [this] { click_startup(); });
}

void Variablen::click_yes() {
    // Nothing is cleared yet: that happens on frame 10, at the end of this run.
    goToAndPlay(kConfirmedReset.first);
}

void Variablen::click_no() {
    // Frame 11 lies beyond the confirmed run, so the script that clears the progress is not
    // reached.
    goToAndPlay(kReset.exit.first);
}

void Variablen::click_go(Page page) {
    goToAndStop(page.number() + 1);
}

void Variablen::click_back(Page page) {
    goToAndStop(page.number() - 1);
}

void Variablen::click_home() {
    goToAndPlay(kHowto.exit.first);
}

void Variablen::click_gohome() {
    goToAndPlay(kAbout.exit.first);
}

void Variablen::click_startup() {
    // Plays on from frame 10 through the exit run, whose last frame, 27, leads to the menu.
    play();
}

void Variablen::fl_ZoomHandler(Zoom zoom) const {
    DisplayObject* shown = board();
    // The wiring on the stage outlasts the level, so a pinch can come when no board is there.
    if (!shown) return;
    // Both scales are set from the vertical one, so the board stays evenly scaled.
    shown->pose.scaleX = shown->pose.scaleY = zoomedScale(shown->pose.scaleY, zoom);
}

void Variablen::fl_PanHandler(DisplayObject& panned, Point offset) {
    panned.pose.x += offset.x;
    panned.pose.y += offset.y;
}

void Variablen::wireTap(std::string_view control, std::string_view name,
                        std::function<void()> handler) {
    get(control).tapped.wire(name, std::move(handler));
}

void Variablen::showEither(bool first, std::string_view firstName, std::string_view secondName) {
    get(firstName).pose.opacity = first ? 1 : 0;
    get(secondName).pose.opacity = first ? 0 : 1;
}

}  // namespace tenfold

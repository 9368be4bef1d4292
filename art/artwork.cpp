/*
 * Puts the whole timeline together from scenes drawn elsewhere: the opening, the startup scene,
 * the three side scenes and then one scene for each entry of the level table. The side scenes
 * share one builder, which gives each screen a frame of its own and then plays the way back to the
 * menu.
 */
#include "art/artwork.h"

#include "art/level.h"
#include "art/menu.h"
#include "art/opening.h"
#include "art/screens.h"

namespace tenfold::art {
namespace {

/// A scene that opens with `screens`, one a frame, and shows `leaving` on each of its `waysOut`.
Scene sideScene(const SideScreen& side, const std::vector<Screen>& screens, const Screen& leaving,
                std::initializer_list<Run> waysOut) {
    Scene scene{std::string{side.scene}, side.exit.last};
    auto& placements = scene.placements;
    for (int frame = 1; const Screen& screen : screens) {
        const std::vector spans{on(frame)};
        placements.push_back({still(screen.print), spans});
        for (const auto& [name, centre, design] : screen.controls) {
            placements.push_back({button(design), spans, poseAt(centre), name});
        }
        ++frame;
    }
    // The menu is placed first, so it comes back beneath the screen that leaves on the same
    // frames.
    for (const Run run : waysOut) {
        placements.push_back(returningMenu(run));
        placements.push_back({still(leaving.likeness()), {leave(run, kScreenAway)}});
    }
    return scene;
}

}  // namespace

Timeline mainTimeline() {
    const Screen reset = resetConfirmation();
    const Screen about = aboutScreen();
    std::vector<Screen> pages;
    for (const Page page : Page::all()) pages.push_back(howtoPage(page));

    std::vector<Scene> scenes;
    scenes.push_back(openingScene());
    scenes.push_back(startupScene());
    scenes.push_back(sideScene(kReset, {reset}, reset, {kConfirmedReset, kReset.exit}));
    // One exit serves all the lessons, so it shows the blank page that they are all built on.
    scenes.push_back(sideScene(kHowto, pages, blankHowtoPage(), {kHowto.exit}));
    scenes.push_back(sideScene(kAbout, {about}, about, {kAbout.exit}));
    for (const Level& level : LevelTable) scenes.push_back(levelScene(level));
    return {std::move(scenes)};
}

}  // namespace tenfold::art

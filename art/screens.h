#pragma once

#include <string>
#include <vector>

#include "art/kit.h"
#include "shell/scenes.h"

namespace tenfold::art {

/// Where a side screen comes from and goes to.
inline constexpr Pose kScreenAway{.y = 56, .opacity = 0};

inline constexpr double kHowtoCardY = 610;

/// What stands on one frame of the reset, how-to or about scene.
struct Screen {
    struct Control {
        std::string name;
        Point centre;
        Button::Design design;
    };

    Drawing print;
    std::vector<Control> controls;

    /// The whole screen as decoration, for the runs that lead to it and from it. A tap that is
    /// meant for the menu then cannot land on a fading "Reset".
    Drawing likeness() const;
};

Screen resetConfirmation();
Screen aboutScreen();
Screen howtoPage(Page page);
/// What all pages share. The way out starts from this, as it cannot know which page was left.
Screen blankHowtoPage();

}  // namespace tenfold::art

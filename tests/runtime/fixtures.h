#pragma once

#include "runtime/button.h"
#include "runtime/clip.h"
#include "runtime/shape.h"
#include "runtime/stage.h"

namespace tenfold {

using namespace std::chrono_literals;

/// A button of 100 x 100 that is black, and white while it is held.
inline std::unique_ptr<DisplayObject> squareButton() {
    constexpr Rect kArea{{}, {100, 100}};
    return std::make_unique<Button>(
        Button::Design{kArea.size, {{kArea, Box{0}}}, {{kArea, Box{0xFFFFFF}}}});
}

inline std::unique_ptr<DisplayObject> squareShape() {
    return std::make_unique<Shape>(Drawing{{{{}, {100, 100}}, Box{}}});
}

inline Placement placed(std::string name, Symbol symbol, Run frames = {1, 1}, Pose pose = {}) {
    return {std::move(symbol), {{frames}}, pose, std::move(name)};
}

inline Symbol clipOf(const std::vector<Placement>& placements) {
    return [=] { return std::make_unique<Clip>(Timeline{{{"", 1, placements}}, false}); };
}

/// Shows a root clip of these scenes, standing on its first frame.
inline Clip& show(Stage& stage, std::vector<Scene> scenes) {
    auto root = std::make_unique<Clip>(Timeline{std::move(scenes), false});
    Clip& shown = *root;
    stage.show(std::move(root));
    return shown;
}

inline void playFrames(Stage& stage, int frames) {
    for (int i = 0; i < frames; ++i) stage.advance(Frames{1});
}

inline void tapAt(Stage& stage, Point point) {
    stage.press(point);
    stage.tap();
}

}  // namespace tenfold

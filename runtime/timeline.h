#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/easing.h"

namespace tenfold {

/// The frames from `first` to `last`, both included. Frames count from 1 within a scene.
struct Run {
    int first = 1;
    int last = 1;

    constexpr int length() const { return last - first + 1; }
    constexpr bool contains(int frame) const { return first <= frame && frame <= last; }
};

/// Frames on which an object stands, and the motion added to its pose meanwhile: it has left
/// `from` on the first frame and arrives at `to` on the last.
struct Span {
    Run frames;
    Pose from{};
    Pose to{};
    Easing easing = easeInOut;
};

/// Makes a new object each time that one is placed.
using Symbol = std::function<std::unique_ptr<DisplayObject>()>;

/// An object on a scene's frames. It stays one and the same for as long as the playhead stays
/// within its spans.
struct Placement {
    Symbol symbol;
    std::vector<Span> spans;
    Pose pose{};
    /// What scripts find it by; decoration needs none.
    std::string name{};

    /// Nothing on a frame on which the object does not stand.
    std::optional<Pose> motionOn(int frame) const;
};

struct Scene {
    std::string name;
    int frames = 1;
    /// From back to front.
    std::vector<Placement> placements{};
};

/// The artwork of a clip.
struct Timeline {
    std::vector<Scene> scenes;
    bool playsWhenShown = true;
};

}  // namespace tenfold

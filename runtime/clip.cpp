/*
 * Moves a playhead through a timeline's scenes and keeps a child for each placement that stands on
 * the current frame. Jumps, ticks and the first showing all end in `enter`, which settles the
 * children through `arrange`, lets the new ones appear and then runs the frame's script. Scripts
 * may call back into `enter`, so it looks again at where things stand before it goes on. Playing
 * uses the stage's clock, so a clip needs a stage before `play`.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/stage.h"

namespace tenfold {

Clip::Clip(Timeline timeline) : timeline_{std::move(timeline)} {}

void Clip::addScript(int frame, std::function<void()> script) {
    addScript(currentScene(), frame, std::move(script));
}

void Clip::addScript(std::string_view scene, int frame, std::function<void()> script) {
    // A frame has one script at most: a later one replaces the earlier.
    scripts_[locate(scene, frame)] = std::move(script);
}

void Clip::play() {
    if (!playing()) ticks_ = stage().clock().everyFrame([this] { step(); });
}

void Clip::stop() {
    ticks_.stop();
}

void Clip::goToAndPlay(int frame) {
    goToAndPlay(currentScene(), frame);
}

void Clip::goToAndPlay(std::string_view scene, int frame) {
    play();  // First, so that the frame's script has the last word.
    enter(locate(scene, frame));
}

void Clip::goToAndStop(int frame) {
    goToAndStop(currentScene(), frame);
}

void Clip::goToAndStop(std::string_view scene, int frame) {
    stop();
    enter(locate(scene, frame));
}

DisplayObject* Clip::find(std::string_view name) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // Slots that are null on this frame are passed over, so placements may share a name; the
        // first one shown wins.
        if (children_[i] && scene().placements[i].name == name) return children_[i].get();
    }
    return nullptr;
}

DisplayObject& Clip::get(std::string_view name) const {
    if (DisplayObject* object = find(name)) return *object;
    throw std::out_of_range{"the frame shows no object named " + std::string{name}};
}

void Clip::appear() {
    if (timeline_.playsWhenShown) play();
    // A fresh playhead stands on frame 0, which is no real frame, so going to frame 1 counts as a
    // move.
    enter({0, 1});
}

void Clip::drawContent(Drawing& drawing, const Pose& onStage) const {
    for (const auto& child : children_) {
        if (child) child->drawWithin(drawing, onStage);
    }
}

void Clip::hitContent(Hits& hits, Point local) {
    // Children are drawn first to last, so the topmost is found by going backwards.
    std::for_each(children_.rbegin(), children_.rend(), [&](const auto& child) {
        if (child) child->hitTest(hits, local);
    });
}

Clip::Position Clip::locate(std::string_view scene, int frame) const {
    const auto& scenes = timeline_.scenes;
    const auto found = std::ranges::find(scenes, scene, &Scene::name);
    if (found == scenes.end() || frame < 1 || frame > found->frames) {
        throw std::out_of_range{"no frame " + std::to_string(frame) + " in " + std::string{scene}};
    }
    return {static_cast<std::size_t>(found - scenes.begin()), frame};
}

void Clip::step() {
    if (playhead_.frame < scene().frames) {
        enter({playhead_.scene, playhead_.frame + 1});
    } else if (playhead_.scene + 1 < timeline_.scenes.size()) {
        enter({playhead_.scene + 1, 1});
    } else {
        // Drops the timer from inside its own call; `tickBy` keeps the task alive until that
        // returns.
        stop();
    }
}

void Clip::enter(Position position) {
    if (position == playhead_) return;
    if (position.scene != playhead_.scene) {
        // Slots belong to the old scene's placements and mean nothing in the next one.
        for (auto& child : children_) remove(child);
    }
    playhead_ = position;

    // A new child runs its own first script, which may send this clip elsewhere.
    for (DisplayObject* child : arrange()) {
        // An earlier child's script may have moved this clip on and so removed this child, which
        // clears `parent_`.
        if (child->parent_) child->appear();
    }
    const auto script = scripts_.find(position);
    if (script != scripts_.end() && playhead_ == position) script->second();
}

std::vector<DisplayObject*> Clip::arrange() {
    std::vector<DisplayObject*> added;
    children_.resize(scene().placements.size());
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Placement& placement = scene().placements[i];
        auto& child = children_[i];
        const auto motion = placement.motionOn(playhead_.frame);
        if (!motion) {
            remove(child);
            continue;
        }
        if (!child) {
            child = placement.symbol();
            // Set only when the object is made. Later frames change `motion_` alone, which
            // preserves what scripts did to `pose`.
            child->pose = placement.pose;
            child->parent_ = this;
            child->stage_ = stage_;
            added.push_back(child.get());
        }
        child->motion_ = *motion;
    }
    return added;
}

void Clip::remove(std::unique_ptr<DisplayObject>& child) {
    if (!child) return;
    // `stage_` stays set, so `stage()` and `held()` still work on a removed object.
    child->parent_ = nullptr;
    stage().retire(std::move(child));
}

}  // namespace tenfold

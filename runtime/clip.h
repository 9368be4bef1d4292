#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/clock.h"
#include "runtime/display_object.h"
#include "runtime/timeline.h"

namespace tenfold {

/// A timeline with a playhead. Entering a frame shows its objects and then runs its script, at
/// once, also from inside another script or a handler. Going to the frame on which the playhead
/// stands does not enter it. Playing runs on into the next scene, and stops at the end of the last.
///
/// Asking for a scene, frame or object that the artwork lacks throws `std::out_of_range`.
class Clip : public DisplayObject {
public:
    explicit Clip(Timeline timeline);

    void addScript(int frame, std::function<void()> script);
    void addScript(std::string_view scene, int frame, std::function<void()> script);

    void play();
    void stop();
    void goToAndPlay(int frame);
    void goToAndPlay(std::string_view scene, int frame);
    void goToAndStop(int frame);
    void goToAndStop(std::string_view scene, int frame);

    std::string_view currentScene() const { return scene().name; }
    int currentFrame() const { return playhead_.frame; }
    bool playing() const { return ticks_.running(); }

    /// The object of that name on the frame shown, if there is one.
    DisplayObject* find(std::string_view name) const;
    /// The object of that name on the frame shown.
    DisplayObject& get(std::string_view name) const;

private:
    struct Position {
        std::size_t scene = 0;
        int frame = 0;

        auto operator<=>(const Position&) const = default;
    };

    void appear() override;
    void drawContent(Drawing& drawing, const Pose& onStage) const override;
    void hitContent(Hits& hits, Point local) override;

    const Scene& scene() const { return timeline_.scenes[playhead_.scene]; }
    Position locate(std::string_view scene, int frame) const;
    void step();
    void enter(Position position);
    /// Brings the children in line with the frame, and returns the new ones.
    std::vector<DisplayObject*> arrange();
    void remove(std::unique_ptr<DisplayObject>& child);

    Timeline timeline_;
    std::map<Position, std::function<void()>> scripts_;
    Position playhead_;
    /// One for each placement of the scene; null where it does not stand on this frame.
    std::vector<std::unique_ptr<DisplayObject>> children_;
    Timer ticks_;
};

}  // namespace tenfold

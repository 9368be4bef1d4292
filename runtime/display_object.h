#pragma once

#include <memory>
#include <vector>

#include "runtime/drawing.h"
#include "runtime/event.h"
#include "runtime/geometry.h"

namespace tenfold {

class Stage;

/// A node of the display tree. It takes the taps and pans that it is wired for, its descendants'
/// too, at any opacity; all others pass through it.
class DisplayObject {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    /// Belongs to the scripts. A timeline's motion is added to it and never overwrites it.
    Pose pose;

    Event<> tapped;
    /// Reports the move since the previous pan, in stage units.
    Event<Point> panned;

    DisplayObject* parent() const { return parent_; }
    DisplayObject& root();
    /// The stage on which the object is or was shown; not to be asked before that.
    Stage& stage() const { return *stage_; }

    /// A reference that expires with the object.
    std::weak_ptr<DisplayObject> watch() const { return self_; }

protected:
    using Hits = std::vector<DisplayObject*>;

    /// Whether a finger holds this object or one of its ancestors.
    bool held() const;

private:
    friend class Clip;
    friend class Stage;

    void drawWithin(Drawing& drawing, const Pose& parent) const;
    /// Adds the leaves under `point`, which is in the parent's coordinates, topmost first.
    void hitTest(Hits& hits, Point point);

    virtual void appear() {}
    virtual void drawContent(Drawing& drawing, const Pose& onStage) const = 0;
    virtual void hitContent(Hits& hits, Point local) = 0;

    Pose motion_;
    DisplayObject* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::shared_ptr<DisplayObject> self_{this, [](DisplayObject*) {}};
};

}  // namespace tenfold

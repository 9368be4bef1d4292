#pragma once

#include "runtime/display_object.h"

namespace tenfold {

/// A tap target around its origin, with a second look for as long as it is held.
class Button final : public DisplayObject {
public:
    struct Design {
        Size size;
        Drawing look;
        Drawing heldLook;
    };

    explicit Button(Design design) : design_{std::move(design)} {}

private:
    void drawContent(Drawing& drawing, const Pose& onStage) const override {
        draw(drawing, held() ? design_.heldLook : design_.look, onStage);
    }

    void hitContent(Hits& hits, Point local) override {
        if (Rect{{}, design_.size}.contains(local)) hits.push_back(this);
    }

    Design design_;
};

}  // namespace tenfold

#pragma once

#include <algorithm>

#include "runtime/display_object.h"

namespace tenfold {

/// Still artwork. It lies wherever one of its figures does.
class Shape final : public DisplayObject {
public:
    explicit Shape(Drawing look) : look_{std::move(look)} {}

private:
    void drawContent(Drawing& drawing, const Pose& onStage) const override {
        draw(drawing, look_, onStage);
    }

    void hitContent(Hits& hits, Point local) override {
        const auto covers = [&](const Figure& figure) { return figure.area.contains(local); };
        if (std::ranges::any_of(look_, covers)) hits.push_back(this);
    }

    Drawing look_;
};

}  // namespace tenfold

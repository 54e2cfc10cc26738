#pragma once
// A sprite, or a plain colour when no sprite is set, over the element's rectangle: stretched,
// nine-sliced, or partly filled (horizontal, vertical or a radial wipe) by fillAmount.
#include <string>

#include "engine/ui/graphic.h"

namespace eng {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    std::string sprite; // asset path, "" = plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1; // 0..1
    bool preserveAspect = false;
    // Sliced: the sprite's borders in sprite pixels (left, bottom, right, top); drawn 1 unit per pixel.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    // Sets sizeDelta to the sprite's pixel size (1 canvas unit per pixel).
    void SetNativeSize();
    void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }

    void Populate(const UIDrawContext& ctx) const override;
    void Describe(nlohmann::json& entry) const override;

private:
    void PopulateSliced(const UIDrawContext& ctx, const Rect& r, Color c) const;
    void PopulateFilled(const UIDrawContext& ctx, const Rect& r, Color c) const;
    Rect AspectFitted(const Rect& r) const;
};

} // namespace eng

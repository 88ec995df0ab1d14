#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {
// Capitals of the bundled font stand about 0.72 em over the baseline.
constexpr float kCapCentre = 0.36f;
}  // namespace

UiBox Graphic::Rect() const {
    if (auto* r = GetComponent<RectTransform>()) return r->CanvasRect();
    if (Canvas* c = GetGameObject().GetComponentInParent<Canvas>()) return {{0, 0}, c->Size()};
    return {{0, 0}, Canvas::kReferenceSize};
}

void Image::Emit(RenderFrame& frame, const glm::vec4& tint) const {
    UiBox r = Rect();
    glm::vec4 c = color * tint;
    if (c.w <= 0.0f || r.max.x <= r.min.x || r.max.y <= r.min.y) return;
    UvRect uv = UiAtlas::Region(shape);
    if (shape != UiShape::RoundedRect) {
        frame.AddUiRect({r.min, r.max, c, uv.min, uv.max});
        return;
    }
    // Nine slices: corners at their own size, edges and middle stretched.
    float radius = std::min({cornerRadius, r.Size().x * 0.5f, r.Size().y * 0.5f});
    // The corner's part of the texture is the same for every radius, so a smaller radius shrinks
    // the corner instead of cropping it.
    float cornerUv = (uv.max.x - uv.min.x) * UiAtlas::kCornerShare;
    // A box from 0 to 100 with radius 24 is cut at 0, 24, 76 and 100.
    const float xs[4] = {r.min.x, r.min.x + radius, r.max.x - radius, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + radius, r.max.y - radius, r.max.y};
    const float us[4] = {uv.min.x, uv.min.x + cornerUv, uv.max.x - cornerUv, uv.max.x};
    // v runs down: the bottom row of the rect is the bottom of the cell.
    const float vs[4] = {uv.max.y, uv.max.y - cornerUv, uv.min.y + cornerUv, uv.min.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A radius limited to half a side leaves no middle strip: height 40 gives radius 20
            // and cuts at 0, 20, 20 and 40.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            // vs falls as j grows, so vs[j + 1] is the smaller v and belongs in the minimum
            // corner.
            frame.AddUiRect({{xs[i], ys[j]},
                             {xs[i + 1], ys[j + 1]},
                             c,
                             {us[i], vs[j + 1]},
                             {us[i + 1], vs[j]}});
        }
}

glm::vec2 Text::BaselineIn(const UiBox& rect, float fontSize, TextAlign alignment) {
    float x = alignment == TextAlign::Left    ? rect.min.x
              : alignment == TextAlign::Right ? rect.max.x
                                              : rect.Center().x;
    // At size 100 in a box centred on y = 50 the baseline is at 14, and capitals 72 high reach 86,
    // equally far from the centre.
    return {x, rect.Center().y - kCapCentre * fontSize};
}

float Text::PreferredWidth(const Font& font) const {
    return font.Measure(text, fontSize);
}

const TextFit& Text::Fit() const {
    auto* rt = GetComponent<RectTransform>();
    glm::vec2 box = rt ? rt->LayoutRect().Size() : Rect().Size();
    TextLayout::Options options{fontSize, wrap, shrinkToFit, minFontSize, lineSpacing};
    const Font* font = TextLayout::GetFont();
    // Emit asks every frame; the layout only changes with its inputs.
    if (!fitKey_.Matches(text, box, options, font)) {
        fit_ = TextLayout::Fit(text, box, options);
        fitKey_ = {text, box, options, font};
    }
    return fit_;
}

void Text::Emit(RenderFrame& frame, const glm::vec4& tint) const {
    if (text.empty()) return;
    glm::vec4 c = color * tint;
    if (c.w <= 0.0f) return;
    UiBox r = Rect();
    // A punch or pop-in scales the element: the letters follow its height.
    float scale = 1.0f;
    if (auto* rt = GetComponent<RectTransform>()) {
        UiBox layout = rt->LayoutRect();
        if (layout.Size().y > 0.0f) scale = r.Size().y / layout.Size().y;
    }
    if (scale <= 0.0f) return;
    glm::vec4 o = outline;
    o.w *= tint.w;
    const TextFit& fit = Fit();
    float size = fit.fontSize * scale;
    float pitch = size * lineSpacing;
    glm::vec2 first = BaselineIn(r, size, alignment);
    // The block's middle on the box's middle: line i sits (n - 1) / 2 - i pitches up.
    float n = static_cast<float>(fit.lines.size());
    for (std::size_t i = 0; i < fit.lines.size(); ++i) {
        if (fit.lines[i].empty()) continue;
        float up = ((n - 1.0f) * 0.5f - static_cast<float>(i)) * pitch;
        frame.AddUiText({fit.lines[i], {first.x, first.y + up}, size, c, alignment, o});
    }
}

}  // namespace Engine

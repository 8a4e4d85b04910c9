#include "platform/backend/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/desktop/SpritePalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace platform::desktop {

namespace {

constexpr Color kPlate{0.22f, 0.30f, 0.42f, 1.0f};
constexpr Color kTrack{0.08f, 0.09f, 0.12f, 0.9f};
constexpr Color kAccent{0.96f, 0.72f, 0.16f, 1.0f};
constexpr Color kFieldBack{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color kFieldText{0.08f, 0.08f, 0.10f, 1.0f};
constexpr float kPressedShade = 0.72f;
constexpr float kDisabledShade = 0.45f;
constexpr float kPadding = 12.0f;

Color shaded(Color color, float shade) {
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

/// How a control's own state changes the pictures of its object: darker while held, dim when off.
Color controlLook(const GameObject& object, const UiState& state, Color color) {
  const auto* button = object.getComponent<Button>();
  if (!button || !button->enabled()) return color;
  if (!button->interactable) return shaded(color, kDisabledShade);
  return &object == state.pressed ? shaded(color, kPressedShade) : color;
}

}  // namespace

void UiRenderer::draw(const std::vector<UiDrawItem>& items, const Letterbox& letterbox,
                      const UiState& state) {
  scale_ = letterbox.scale();
  quads_.begin(letterbox);
  for (const UiDrawItem& item : items) {
    quads_.setClip(item.clip);
    drawItem(item, state);
  }
  quads_.end();
  text_.endFrame();
}

void UiRenderer::drawItem(const UiDrawItem& item, const UiState& state) {
  const Widget* widget = item.widget;
  const GameObject& object = widget->gameObject();
  const Rect& r = item.rect;
  if (const auto* image = dynamic_cast<const Image*>(widget)) {
    Rect filled = r;
    filled.width *= std::clamp(image->fillAmount, 0.0f, 1.0f);
    quads_.fill(filled, controlLook(object, state, SpritePalette::tinted(image->sprite.name, image->color)));
  } else if (const auto* text = dynamic_cast<const Text*>(widget)) {
    drawLabel(text->text, text->fontSize, text->color, r, text->alignment, text->wrap);
  } else if (dynamic_cast<const Button*>(widget)) {
    // A button without a picture of its own still needs a plate to be seen and pressed.
    if (!object.getComponent<Image>()) quads_.fill(r, controlLook(object, state, kPlate));
  } else if (const auto* toggle = dynamic_cast<const Toggle*>(widget)) {
    const float side = std::min(r.width, r.height);
    const Rect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
    quads_.fill(box, toggle->interactable ? kTrack : shaded(kTrack, kDisabledShade));
    if (toggle->isOn)
      quads_.fill({box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f}, kAccent);
  } else if (const auto* slider = dynamic_cast<const Slider*>(widget)) {
    const float span = slider->maxValue - slider->minValue;
    const float share = span > 0 ? std::clamp((slider->value - slider->minValue) / span, 0.0f, 1.0f) : 0.0f;
    const Rect track{r.x, r.y + r.height * 0.4f, r.width, r.height * 0.2f};
    quads_.fill(track, kTrack);
    quads_.fill({track.x, track.y, track.width * share, track.height},
                slider->interactable ? kAccent : kPlate);
    quads_.fill({r.x + r.width * share - r.height * 0.25f, r.y, r.height * 0.5f, r.height}, kFieldBack);
  } else if (const auto* field = dynamic_cast<const InputField*>(widget)) {
    quads_.fill(r, field->interactable ? kFieldBack : shaded(kFieldBack, kDisabledShade));
    const Rect inner{r.x + kPadding, r.y, r.width - 2 * kPadding, r.height};
    // A one-line field never wraps.
    drawLabel(field->text, static_cast<int>(r.height * 0.5f), kFieldText, inner, TextAnchor::MiddleLeft,
              false);
    if (field == state.focused && state.caretOn) {
      const TextCache::Texture& shown = text_.get(
          field->text, static_cast<int>(std::lround(r.height * 0.5f * scale_)), 0, TextAnchor::MiddleLeft);
      const float x = std::min(inner.x + static_cast<float>(shown.width) / scale_ + 2, inner.x + inner.width);
      quads_.fill({x, r.y + r.height * 0.2f, 3, r.height * 0.6f}, kFieldText);
    }
  }
}

void UiRenderer::drawLabel(const std::string& text, int fontSize, const Color& color, const Rect& rect,
                           TextAnchor anchor, bool wrap) {
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale_));
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(rect.width * scale_))) : 0;
  const TextCache::Texture& texture = text_.get(text, pixelSize, wrapWidth, anchor);
  if (!texture.id) return;
  const float width = static_cast<float>(texture.width) / scale_;
  const float height = static_cast<float>(texture.height) / scale_;
  const float x = rect.x + (rect.width - width) * columnShare(anchor);
  const float y = rect.y + (rect.height - height) * rowShare(anchor);
  quads_.fill({x, y, width, height}, color, texture.id);
}

}  // namespace platform::desktop

/*
 * Walks the draw list once, back to front, and turns each widget into coloured quads, icon shapes
 * and text textures. Positions stay in canvas units; the letterbox scale is used to render text at
 * window pixels and to convert its size back. Images carry most of the work: name and icon entry
 * decide between a timed bar, a border or a plate, then a percentage and a symbol. After the last
 * item come the focus frame and the end-of-frame cleanup of cached text and progress bars, so
 * draw() must run once for each frame.
 */
#include "platform/backend/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/backend/desktop/SpritePalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace platform::desktop {

namespace {

constexpr Color kPlate{0.22f, 0.30f, 0.42f, 1.0f};
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kTrack{0.08f, 0.09f, 0.12f, 0.9f};
constexpr Color kAccent{0.96f, 0.72f, 0.16f, 1.0f};
constexpr Color kFieldBack{0.95f, 0.95f, 0.97f, 1.0f};
constexpr Color kFieldText{0.08f, 0.08f, 0.10f, 1.0f};
constexpr float kPressedShade = 0.72f;
constexpr float kDisabledShade = 0.45f;
constexpr float kPadding = 12.0f;
constexpr float kFocusFrame = 6.0f;

// Alpha is left alone: a darker control is no more see-through.
Color shaded(Color color, float shade) {
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

/// How a control's own state changes the pictures of its object: darker while held, dim when off.
Color controlLook(const GameObject& object, const UiState& state, Color color) {
  const auto* button = object.getComponent<Button>();
  if (!button || !button->enabled()) return color;
  // Tested before the held state, so a control that is off never looks pressed.
  if (!button->interactable) return shaded(color, kDisabledShade);
  return &object == state.pressed ? shaded(color, kPressedShade) : color;
}

/// Whether a child of the object shows words.
bool labelled(const GameObject& object) {
  // Only direct children count; words deeper down are not found.
  for (const auto& child : object.children())
    if (const auto* text = child->getComponent<Text>();
        text && child->activeInHierarchy() && !text->text.empty())
      return true;
  return false;
}

}  // namespace

void UiRenderer::draw(const std::vector<UiDrawItem>& items, const Letterbox& letterbox,
                      const UiState& state) {
  // Set before any item is drawn, since labels and the caret divide by it.
  scale_ = letterbox.scale();
  quads_.begin(letterbox);
  // The list ends with the last modal panel (it goes over everything else, the top bar included);
  // what is drawn before it is dimmed.
  const GameObject* modal = UiDrawList::modalPanel(items);
  bool dimmed = false;
  for (const UiDrawItem& item : items) {
    // The first item inside the modal panel triggers the dim, once. The clip left by the item
    // before it is lifted so the dim covers the whole canvas; the item's own clip is set again
    // below.
    if (modal && !dimmed && UiDrawList::within(item.widget->gameObject(), *modal)) {
      quads_.setClip(std::nullopt);
      quads_.fill({0, 0, Letterbox::kCanvasWidth, Letterbox::kCanvasHeight}, kDim);
      dimmed = true;
    }
    quads_.setClip(item.clip);
    drawItem(item, state);
  }
  drawPadFocus(items, state);
  quads_.end();
  text_.endFrame();
  // A bar that went out of sight starts from empty when it is shown again.
  std::erase_if(progress_, [](const auto& entry) { return !entry.second.drawn; });
  // Cleared only after the erase above; the other way round, every bar would be dropped and
  // restart each frame.
  for (auto& entry : progress_) entry.second.drawn = false;
}

// A frame around the focused control, over everything: it must be seen whatever covers its edges.
void UiRenderer::drawPadFocus(const std::vector<UiDrawItem>& items, const UiState& state) {
  if (!state.padFocus) return;
  const auto r = UiDrawList::drawnRect(items, *state.padFocus);
  if (!r) return;
  quads_.setClip(std::nullopt);
  const float w = kFocusFrame;
  // The top and bottom bars run past both corners and the side bars fill the height between. A
  // control at (100, 50) sized 200 by 40 gets a top bar at (94, 44), 212 wide and 6 high.
  quads_.fill({r->x - w, r->y - w, r->width + 2 * w, w}, kAccent);
  quads_.fill({r->x - w, r->y + r->height, r->width + 2 * w, w}, kAccent);
  quads_.fill({r->x - w, r->y, w, r->height}, kAccent);
  quads_.fill({r->x + r->width, r->y, w, r->height}, kAccent);
}

void UiRenderer::drawItem(const UiDrawItem& item, const UiState& state) {
  // The first matching branch draws the widget; a kind with no branch draws nothing. A button
  // whose object has an image leaves its held and disabled looks to drawImage().
  const Widget* widget = item.widget;
  const GameObject& object = widget->gameObject();
  const Rect& r = item.rect;
  if (const auto* image = dynamic_cast<const Image*>(widget)) {
    drawImage(*image, r, state);
  } else if (const auto* text = dynamic_cast<const Text*>(widget)) {
    drawLabel(shown_.shown(text->text), text->fontSize, text->color, r, text->alignment, text->wrap);
  } else if (dynamic_cast<const Button*>(widget)) {
    // A button without a picture of its own still needs a plate to be seen and pressed.
    if (!object.getComponent<Image>()) quads_.fill(r, controlLook(object, state, kPlate));
  } else if (const auto* toggle = dynamic_cast<const Toggle*>(widget)) {
    // The box is a square at the left end, centred in height. In a 200 by 40 rectangle it is 40
    // wide, and the mark inside is 24 wide, inset by 8.
    const float side = std::min(r.width, r.height);
    const Rect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
    quads_.fill(box, toggle->interactable ? kTrack : shaded(kTrack, kDisabledShade));
    if (toggle->isOn)
      quads_.fill({box.x + side * 0.2f, box.y + side * 0.2f, side * 0.6f, side * 0.6f}, kAccent);
  } else if (const auto* slider = dynamic_cast<const Slider*>(widget)) {
    const float span = slider->maxValue - slider->minValue;
    // An empty or reversed range gives 0 instead of dividing by zero. From 0 to 50, a value of 20
    // gives 0.4, written as 40%.
    const float share = span > 0 ? std::clamp((slider->value - slider->minValue) / span, 0.0f, 1.0f) : 0.0f;
    const Rect track{r.x, r.y + r.height * 0.4f, r.width, r.height * 0.2f};
    quads_.fill(track, kTrack);
    quads_.fill({track.x, track.y, track.width * share, track.height},
                slider->interactable ? kAccent : kPlate);
    // The knob is centred on the value, so at either end it sticks out of the rectangle by a
    // quarter of the height.
    quads_.fill({r.x + r.width * share - r.height * 0.25f, r.y, r.height * 0.5f, r.height}, kFieldBack);
    // Where it stands, as a share of its travel: the same reading whatever the slider stores.
    if (slider->showsValue)
      drawLabel(std::to_string(static_cast<int>(std::lround(share * 100))) + "%",
                std::max(20, static_cast<int>(r.height * 0.6f)), kFieldBack,
                {r.x + r.width + 16, r.y, 120, r.height}, TextAnchor::MiddleLeft, false);
  } else if (const auto* field = dynamic_cast<const InputField*>(widget)) {
    quads_.fill(r, field->interactable ? kFieldBack : shaded(kFieldBack, kDisabledShade));
    const Rect inner{r.x + kPadding, r.y, r.width - 2 * kPadding, r.height};
    // A one-line field never wraps.
    drawLabel(field->text, static_cast<int>(r.height * 0.5f), kFieldText, inner, TextAnchor::MiddleLeft,
              false);
    if (field == state.focused && state.caretOn) {
      const TextCache::Texture& shown = text_.get(
          field->text, static_cast<int>(std::lround(r.height * 0.5f * scale_)), 0, TextAnchor::MiddleLeft);
      // The texture's width is in window pixels, hence the division. Empty text has width 0 and
      // puts the caret 2 units in; text too long for the field leaves it at the inner right edge.
      const float x = std::min(inner.x + static_cast<float>(shown.width) / scale_ + 2, inner.x + inner.width);
      quads_.fill({x, r.y + r.height * 0.2f, 3, r.height * 0.6f}, kFieldText);
    }
  }
}

void UiRenderer::drawImage(const Image& image, const Rect& r, const UiState& state) {
  const GameObject& object = image.gameObject();
  const std::string& name = image.sprite.name;
  const Icon* icon = icons_.find(name);
  Color plate = controlLook(object, state, SpritePalette::tinted(name, image.color));
  // An image made fully transparent stays invisible even when its icon asks for an opaque plate.
  if (icon && icon->opaque && plate.a > 0) plate.a = 1;
  if (icon && icon->fillSeconds > 0) {
    // The start time is stored only on first sight; later frames find the entry and keep it. With
    // fillSeconds at 4, a bar first seen one second ago is a quarter full.
    Progress& bar = progress_.try_emplace(&image, Progress{state.now, true}).first->second;
    bar.drawn = true;
    const float share = std::clamp((state.now - bar.since) / icon->fillSeconds, 0.0f, 1.0f);
    quads_.fill(r, kTrack);
    quads_.fill({r.x + 4, r.y + 4, (r.width - 8) * share, r.height - 8}, kAccent);
    // A timed bar ignores the image's own fill amount, plate colour and shapes.
    return;
  }
  if (icon && icon->border > 0) {
    // A frame round what it marks, leaving it in sight.
    const float b = icon->border;
    // The side bars stop short of the top and bottom ones, so a translucent frame does not blend
    // twice at its corners.
    quads_.fill({r.x, r.y, r.width, b}, plate);
    quads_.fill({r.x, r.y + r.height - b, r.width, b}, plate);
    quads_.fill({r.x, r.y + b, b, r.height - 2 * b}, plate);
    quads_.fill({r.x + r.width - b, r.y + b, b, r.height - 2 * b}, plate);
  } else if (!icon || icon->plate) {
    Rect filled = r;
    // The plate shrinks towards its left edge: a fill amount of 0.25 on a width of 200 draws 50.
    filled.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    quads_.fill(filled, plate);
  }
  if (icon && icon->showsShare) writeShare(image, r);
  // A button that says what it does needs no picture over its words.
  if (!icon || icon->shapes.empty() ||
      ((name.starts_with("button_") || name.starts_with("arrow_")) && labelled(object)))
    return;
  // Only the image's alpha reaches the symbol, so a tint recolours the plate but not the shapes.
  paintIcon(*icon, r, controlLook(object, state, {1, 1, 1, image.color.a}));
}

void UiRenderer::writeShare(const Image& track, const Rect& r) {
  const GameObject& object = track.gameObject();
  const GameObject* row = object.parent();
  if (!row || labelled(object)) return;
  // A row that writes its own value (a label beside the bar) needs no second one.
  for (const auto& sibling : row->children())
    if (sibling.get() != &object && sibling->getComponent<Text>() && sibling->activeInHierarchy()) return;
  for (const auto& child : object.children())
    if (const auto* fill = child->getComponent<Image>(); fill && child->activeInHierarchy()) {
      // The share comes from the first active child with an image, and later ones are ignored;
      // 0.456 is written as 46%.
      const int percent = static_cast<int>(std::lround(std::clamp(fill->fillAmount, 0.0f, 1.0f) * 100));
      // The rectangle starts one bar height above and is three high, which keeps its middle on the
      // bar's middle while giving a thin bar's text room.
      drawLabel(std::to_string(percent) + "%", std::max(20, static_cast<int>(r.height * 0.8f)), kFieldBack,
                {r.x + r.width + 12, r.y - r.height, 120, r.height * 3}, TextAnchor::MiddleLeft, false);
      return;
    }
}

void UiRenderer::paintIcon(const Icon& icon, const Rect& r, const Color& tint) {
  const Rect box{r.x + r.width * icon.box.x, r.y + r.height * icon.box.y, r.width * icon.box.width,
                 r.height * icon.box.height};
  const float side = std::min(box.width, box.height);
  // Shapes are laid out on a 100 by 100 grid centred in the box. A box 200 wide and 100 high gives
  // a side of 100, a unit of 1 and an origin 50 to the right.
  const glm::vec2 origin{box.x + (box.width - side) / 2, box.y + (box.height - side) / 2};
  const float unit = side / 100;
  const auto at = [&](float x, float y) { return origin + glm::vec2(x, y) * unit; };
  for (const IconShape& shape : icon.shapes) {
    const Color c{shape.color.r * tint.r, shape.color.g * tint.g, shape.color.b * tint.b,
                  shape.color.a * tint.a};
    // The numbers are read by kind: corner and size for Rect, two ends and a thickness for Line,
    // centre and radius for Disc, centre, radius and thickness for Ring, three corners for Tri.
    const auto& v = shape.v;
    switch (shape.kind) {
      case IconShape::Kind::Rect:
        quads_.fill({at(v[0], v[1]).x, at(v[0], v[1]).y, v[2] * unit, v[3] * unit}, c);
        break;
      case IconShape::Kind::Line: quads_.segment(at(v[0], v[1]), at(v[2], v[3]), v[4] * unit, c); break;
      case IconShape::Kind::Disc:
        quads_.fill({at(v[0] - v[2], v[1] - v[2]).x, at(v[0] - v[2], v[1] - v[2]).y, 2 * v[2] * unit,
                     2 * v[2] * unit},
                    c, quads_.discTexture());
        break;
      case IconShape::Kind::Ring: {
        constexpr int kSteps = 28;
        for (int i = 0; i < kSteps; ++i) {
          // Neighbouring segments compute their shared end from the same step number, so the ring
          // has no gaps; the last one ends at a full turn, where the first began.
          const float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
          const float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / kSteps;
          quads_.segment(at(v[0] + v[2] * std::cos(a0), v[1] + v[2] * std::sin(a0)),
                         at(v[0] + v[2] * std::cos(a1), v[1] + v[2] * std::sin(a1)), v[3] * unit, c);
        }
        break;
      }
      case IconShape::Kind::Tri: quads_.triangle(at(v[0], v[1]), at(v[2], v[3]), at(v[4], v[5]), c); break;
    }
  }
}

void UiRenderer::drawLabel(const std::string& text, int fontSize, const Color& color, const Rect& rect,
                           TextAnchor anchor, bool wrap) {
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale_));
  // At least 1, because 0 would tell the cache not to wrap at all.
  const int wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(rect.width * scale_))) : 0;
  const TextCache::Texture& texture = text_.get(text, pixelSize, wrapWidth, anchor);
  if (!texture.id) return;
  // Back to canvas units: at scale 1.5 a font size of 20 is rendered at 30 pixels, and a texture
  // 90 pixels wide covers 60 units.
  const float width = static_cast<float>(texture.width) / scale_;
  const float height = static_cast<float>(texture.height) / scale_;
  // The spare width is split by the column's share: 60 units of text in 200 with a share of 0.5
  // start 70 in. Text wider than the rectangle makes the spare negative and hangs over instead of
  // shrinking.
  const float x = rect.x + (rect.width - width) * columnShare(anchor);
  const float y = rect.y + (rect.height - height) * rowShare(anchor);
  quads_.fill({x, y, width, height}, color, texture.id);
}

}  // namespace platform::desktop

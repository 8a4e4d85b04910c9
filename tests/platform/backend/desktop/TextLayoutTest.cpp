/*
 * Draws labels through the real front end, captures the picture and measures where the bright
 * pixels lie. Labels are added to the active scene first, one capture then shows them together,
 * and litBox turns each label's pixels into shares of its rectangle. The checks allow some slack,
 * since the exact size of the letters depends on the font.
 */
#include <algorithm>
#include <optional>

#include "DesktopFixture.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widgets.h"

namespace {

using platform::Rect;
using platform::TextAnchor;

/// The canvas box around a label's bright pixels, in shares of its rectangle.
struct LitBox {
  // 0 is the rectangle's left or top edge and 1 its right or bottom one; a value outside that
  // range means text that overflows.
  float left = 1, top = 1, right = 0, bottom = 0;
  float centreX() const { return (left + right) * 0.5f; }
  float centreY() const { return (top + bottom) * 0.5f; }
};

class TextLayoutTest : public testing_support::DesktopFixture {
 protected:
  platform::Text& addLabel(const std::string& text, const Rect& rect) {
    auto* label = game.engine.activeScene().createObject(text).addComponent<platform::Text>();
    label->text = text;
    label->rect = rect;
    label->fontSize = 40;
    return *label;
  }

  /// Looks a little past the rectangle too, so text that overflows it is seen.
  static std::optional<LitBox> litBox(const platform::desktop::Picture& picture, const Rect& rect) {
    // Half the rectangle's size on each side, so shares run from -0.5 to 1.5. Bright pixels of a
    // neighbour within that reach would be counted too, which sets how close labels may stand.
    const float margin = 0.5f;
    std::optional<LitBox> box;
    for (float y = rect.y - rect.height * margin; y < rect.y + rect.height * (1 + margin); y += 2)
      for (float x = rect.x - rect.width * margin; x < rect.x + rect.width * (1 + margin); x += 2) {
        // Points off the canvas are dropped before the picture is read. Only green is tested,
        // which is enough for light text on a dark ground.
        if (x < 0 || y < 0 || x >= 1920 || y >= 1080 || pixel(picture, {x, y}).g < 0.6f) continue;
        const float sx = (x - rect.x) / rect.width;
        const float sy = (y - rect.y) / rect.height;
        // The first bright pixel starts the box; without one the result stays empty and the
        // caller's ASSERT_TRUE reports it.
        if (!box) box = LitBox{sx, sy, sx, sy};
        box = LitBox{std::min(box->left, sx), std::min(box->top, sy), std::max(box->right, sx),
                     std::max(box->bottom, sy)};
      }
    return box;
  }
};

TEST_F(TextLayoutTest, EachAnchorPutsTheTextOnItsSideOfTheRectangle) {
  const TextAnchor anchors[] = {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
                                TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
                                TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
  // Three by three rectangles far wider and taller than their text, apart from each other.
  std::vector<Rect> rects;
  // The search for the first column reaches x = 880, into the second rectangle, which starts at
  // 680. Its centred text lies around 960 and stays out while it is narrower than 160 pixels.
  for (int i = 0; i < 9; ++i) {
    rects.push_back(
        {40.0f + static_cast<float>(i % 3) * 640, 30.0f + static_cast<float>(i / 3) * 350, 560, 300});
    addLabel("Wide", rects.back()).alignment = anchors[i];
  }
  const auto picture = frontEnd->capture();
  const float expected[] = {0.0f, 0.5f, 1.0f};  // where the text's middle goes, roughly
  for (int i = 0; i < 9; ++i) {
    const auto box = litBox(picture, rects[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(box) << "anchor " << i;
    EXPECT_GE(box->left, -0.01f) << "anchor " << i;
    EXPECT_LE(box->right, 1.01f) << "anchor " << i;
    // Text has a width, so its middle cannot sit on the edge itself. For a left anchor 0 is
    // clamped to 0.12, which accepts 0 to 0.24; for a right one 0.76 to 1 passes.
    EXPECT_NEAR(box->centreX(), std::clamp(expected[i % 3], 0.12f, 0.88f), 0.12f) << "anchor " << i;
    EXPECT_NEAR(box->centreY(), std::clamp(expected[i / 3], 0.1f, 0.9f), 0.1f) << "anchor " << i;
  }
}

TEST_F(TextLayoutTest, LinesBreakAtLineBreaksAlwaysAndAtTheWidthOnlyWhileWrapping) {
  struct Case {
    const char* text;
    bool wrap;
    bool tallerThanALine;
    bool widerThanTheRectangle;
  };
  const Case cases[] = {
      {"Hold fast squad", true, true, false},
      {"Hold fast squad", false, false, true},
      {"Hold\nfast", false, true, false},
  };
  std::vector<Rect> rects;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // The rectangles are 150 wide and 600 apart, so a line that runs over its edge does not reach
    // the next label's search area.
    rects.push_back({200.0f + static_cast<float>(i) * 600, 300, 150, 200});
    platform::Text& label = addLabel(cases[i].text, rects.back());
    label.wrap = cases[i].wrap;
    label.alignment = TextAnchor::UpperLeft;
  }
  const auto picture = frontEnd->capture();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto box = litBox(picture, rects[i]);
    ASSERT_TRUE(box) << cases[i].text;
    // One line of 40 pixel text is under 50 canvas pixels high: a quarter of the rectangle.
    EXPECT_EQ(box->bottom - box->top > 0.3f, cases[i].tallerThanALine)
        << cases[i].text << " " << cases[i].wrap;
    EXPECT_EQ(box->right > 1.05f, cases[i].widerThanTheRectangle) << cases[i].text << " " << cases[i].wrap;
  }
}

}  // namespace

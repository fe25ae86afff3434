#pragma once
// A text label: UTF-8 text, optionally with rich-text tags (see RichText), laid out in the element's
// rectangle (see TextLayout) with DejaVu Sans unless another font is set. Layout and metrics need no
// rasterising; glyphs are rasterised into the font's atlas only when the label is drawn (at the font
// size times the canvas scale factor, so they stay sharp).
//
// In layouts the preferred width is the widest line without wrapping, the preferred height the height
// of all lines wrapped at the present width.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizeSource.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Font;

class Text : public Graphic, public LayoutSizeSource {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

  // The shear of synthesised italics: x moves by this much per unit above the baseline.
  static constexpr float kItalicShear = 0.2f;

  Text();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void setVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool v);
  // The regular and bold faces; the engine's defaults when not set.
  std::shared_ptr<Font> font() const;
  void setFont(std::shared_ptr<Font> font);
  std::shared_ptr<Font> boldFont() const;
  void setBoldFont(std::shared_ptr<Font> font);

  // The text as it reads, tags removed.
  std::string visibleText() const;
  // The layout in the present rectangle.
  const TextLayout& layout() const;
  float preferredWidth() const;
  float preferredHeight() const;

  // The link under a screen point: its index, -1 when none.
  int findIntersectingLink(Vector2 screenPoint) const;
  // The id of the link under a screen point.
  std::optional<std::string> linkIdAt(Vector2 screenPoint) const;

  std::shared_ptr<Texture> mainTexture() const override;
  void populateMesh(UIMesh& mesh) const override;

  float minSize(int axis) const override {
    (void)axis;
    return 0;
  }
  float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
  float flexibleSize(int axis) const override {
    (void)axis;
    return -1;
  }

  void onRectTransformDimensionsChange() override { cacheValid_ = false; }
  std::string typeName() const override { return "Text"; }

 private:
  const RichText::Parsed& parsed() const;
  TextLayout layoutIn(const Rect& rect, bool wrap, bool truncate) const;
  void changed(bool affectsSize);

  std::string text_;
  float fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool richText_ = true;
  std::shared_ptr<Font> font_;
  std::shared_ptr<Font> boldFont_;

  mutable bool parsedValid_ = false;
  mutable RichText::Parsed parsed_;
  mutable bool cacheValid_ = false;
  mutable Rect cachedRect_;
  mutable TextLayout cached_;
};

}  // namespace eng

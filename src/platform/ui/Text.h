#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/math/Vector2.h"
#include "platform/ui/StringTable.h"

namespace sk {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Canvas;
class TextLayout;

// A UTF-8 label drawn with the system fonts (Latin first, a CJK font for what it lacks).
// fontSize is in canvas units, the em size of the font. A label that names a `textId` shows
// that entry of the string table and follows it when the language changes.
class Text : public Graphic {
public:
    mutable std::string text;  // what is shown; a label with an id refreshes it from the table
    std::string textId;
    StringTable::Args textArgs;  // the placeholders' values
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;

    // Property spellings for code that sets the label.
    const std::string& GetText() const {
        Sync();
        return text;
    }
    // A literal text: it stays as it is in every language.
    void SetText(std::string value);
    // The table's entry `id` with its placeholders filled, now and after every language change.
    void SetTextId(std::string id, StringTable::Args args = {});

    void Awake() override;

    // fontSize times its root canvas's textScale: the size it is laid out and drawn at.
    float displayedFontSize() const;

    // The size the text takes unwrapped (width) and wrapped to the rectangle (height).
    float preferredWidth() const;
    float preferredHeight() const;

    // The laid-out glyphs in the rectangle's local space.
    TextLayout Layout() const;

    void Draw(UiDrawList& list, float alpha) const override;

private:
    void Sync() const;
    struct KeptLayout;
    float SizeUnder(const Canvas* root) const;
    TextLayout LayoutAt(float size) const;
    // LayoutAt, kept until the text, its settings, its rectangle or the font change. Shared by
    // copies and never changed in place: a change makes a new one.
    const TextLayout& KeptLayoutAt(float size) const;
    mutable std::shared_ptr<const KeptLayout> kept_;

    mutable int syncedVersion_ = -1;
};

}  // namespace sk

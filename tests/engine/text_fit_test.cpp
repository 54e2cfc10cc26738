// A label's text fitted to its box with a measure lent as a backend lends its own: a line 0.5 em a
// glyph wide and 1.25 em high, wrapped at spaces.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/text.h"
#include "engine/ui/text_fit.h"
#include "ui_fixture.h"

namespace {

// No textScale is applied to the result: a wrapped command scaled to 0.5 in a box 100 wide breaks
// its lines at 100 / 0.5 = 200, in unscaled units. A scale outside 0 to 1 counts as 1.
eng::Vec2 FakeMeasure(const eng::DrawCommand& c) {
    const float size = std::round(c.fontSize), glyph = 0.5f * size, line = 1.25f * size;
    if (!c.wrap) return {glyph * static_cast<float>(c.text.size()), line};
    // Greedy wrapping at spaces within the box's width.
    const float width = c.dst.w / (c.textScale > 0 && c.textScale < 1 ? c.textScale : 1.0f);
    float widest = 0, used = 0;
    int lines = 1;
    std::size_t start = 0;
    // The <= gives an empty wrapped text one pass, so it measures 0 wide and one line high. The
    // last word sets start to size + 1, which ends the loop.
    while (start <= c.text.size()) {
        std::size_t end = c.text.find(' ', start);
        if (end == std::string::npos) end = c.text.size();
        const float word = glyph * static_cast<float>(end - start);
        const float next = used > 0 ? used + glyph + word : word;
        // Without used > 0, a first word wider than the box would leave an empty line above it. An
        // exact fill does not break: at size 40 in a width of 200, "three four" is 10 glyphs of 20
        // and stays whole.
        if (used > 0 && next > width) {
            ++lines;
            used = word;
        } else {
            used = next;
        }
        widest = std::max(widest, used);
        start = end + 1;
    }
    return {widest, line * static_cast<float>(lines)};
}

class TextFitTest : public UITest {
protected:
    // The fixture's address goes to both calls. A test may drop the measure early, and the
    // destructor then drops it a second time.
    TextFitTest() { eng::TextFit::SetMeasure(this, FakeMeasure); }
    ~TextFitTest() override { eng::TextFit::DropMeasure(this); }

    eng::Text* Label(const std::string& text, eng::Vec2 box, float size, bool wrap = false) {
        eng::RectTransform* rt = Element("Label", {0.5f, 0.5f}, box);
        auto* label = rt->gameObject()->AddComponent<eng::Text>();
        label->text = text;
        label->fontSize = size;
        label->wrap = wrap;
        return label;
    }
    // Needs exactly one label alive. With none, the EXPECT only records the failure, so an empty
    // command is returned instead of indexing an empty vector.
    eng::DrawCommand Drawn() {
        auto texts = OfKind(Build(), eng::DrawCommand::Kind::Text);
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? eng::DrawCommand{} : texts[0];
    }
    static bool Inside(const eng::Rect& in, const eng::Rect& out) {
        return in.x >= out.x - 0.5f && in.y >= out.y - 0.5f && in.x + in.w <= out.x + out.w + 0.5f &&
               in.y + in.h <= out.y + out.h + 0.5f;
    }
};

// The canvas is the screen's size here: canvas units are pixels.
TEST_F(TextFitTest, ALabelKeepsItsSizeWhenItFitsAndShrinksWhenItWouldSpillOver) {
    struct Row {
        const char* text;
        eng::Vec2 box;
        bool wrap;
        float drawnSize; // 0: smaller than 40, inside the box
    } rows[] = {
        {"Play", {400, 100}, false, 40},                      // 80 x 50 fits
        {"Personalised ads", {200, 100}, false, 0},           // 320 wide: shrinks to 25
        {"Level", {400, 40}, false, 0},                       // 50 high: shrinks to fit the height
        {"one two three four", {200, 300}, true, 40},         // two lines
        {"one two three four five six", {200, 120}, true, 0}, // wraps again at a smaller size
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        eng::Text* label = Label(row.text, row.box, 40, row.wrap);
        const eng::DrawCommand c = Drawn();
        if (row.drawnSize > 0)
            EXPECT_EQ(c.fontSize, row.drawnSize);
        else
            EXPECT_LT(c.fontSize, 40);
        EXPECT_GE(c.fontSize, 40 * eng::TextFit::kSmallestShare);
        EXPECT_TRUE(Inside(eng::TextFit::DrawnRect(c), c.dst));
        EXPECT_EQ(label->fontSize, 40) << "the label's own size is kept";
        // Destroyed objects go at the end of a frame, so one is stepped here; otherwise the next
        // row would draw two texts and Drawn would fail.
        eng::Destroy(label->gameObject());
        engine->StepFrames(1);
    }
}

// The caption has 26 glyphs: even at 20 it is 26 * 10 = 260 wide in a box of 100.
TEST_F(TextFitTest, ATextTooLongForHalfItsSizeStopsThereAndSpillsOver) {
    Label("A very long caption indeed", {100, 100}, 40);
    eng::DrawCommand c = Drawn();
    EXPECT_EQ(c.fontSize, 20);
    EXPECT_FALSE(Inside(eng::TextFit::DrawnRect(c), c.dst)) << "what the fit check reports";
    c.fontSize = 40;
    EXPECT_FALSE(eng::TextFit::Fit(c));
}

TEST_F(TextFitTest, LargeTextRaisesEveryLabelByTheStepAndStillFits) {
    eng::Text* roomy = Label("Play", {400, 200}, 40);
    eng::TextFit::SetSizeStep(eng::TextFit::kLargeStep);
    EXPECT_EQ(Drawn().fontSize, 48);
    eng::Destroy(roomy->gameObject());
    engine->StepFrames(1);
    Label("Music", {110, 100}, 40); // 120 wide at 48: 44, still larger than 40
    const eng::DrawCommand c = Drawn();
    EXPECT_GT(c.fontSize, 40);
    EXPECT_TRUE(Inside(eng::TextFit::DrawnRect(c), c.dst));
}

// With a measure this 320 wide text would shrink to 25 to fit 200, so an unchanged 40 shows that
// no fitting took place.
TEST_F(TextFitTest, WithoutAMeasureTextIsDrawnAtItsSize) {
    eng::TextFit::DropMeasure(this);
    Label("Personalised ads", {200, 100}, 40);
    EXPECT_EQ(Drawn().fontSize, 40);
}

} // namespace

#include "engine/text/Label.h"

#include <fstream>
#include <set>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/PendingWork.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingRectNode.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Growth.h"

using namespace engine;

namespace {

class Labels : public EngineTest {
protected:
    static int countPixels(const Image& image, Color3B color) {
        return std::ranges::count(image.getPixels(), Color4B(color));
    }
};

TEST_F(Labels, WrapWithinTheirWidthIntoWholeLines) {
    // At size 20 a Japanese character is 20 points wide, and a Latin one 10.
    const struct {
        const char* text;
        int maxWidth, lines, width;
    } cases[] = {
        {"", 0, 0, 0},
        {"あいうえお", 0, 1, 100},
        {"あいうえお", 100, 1, 100},
        {"あいうえお", 99, 2, 80},
        {"あ\n\nいう", 0, 3, 40},
        {"あ\uFE0F\r\tい", 0, 1, 40},
        {"あ queen", 60, 2, 50},
        {"abcdefgh", 50, 2, 50},
        {"あいう。", 60, 2, 40},
        {"あい", 5, 2, 20},
        // A word of katakana goes whole to the next line, unless too long for one; a small kana does not begin a
        // line, nor an opening bracket end one.
        {"あいフレンド", 100, 2, 80},
        {"フレンドリスト", 60, 3, 60},
        {"あいきゃ", 60, 2, 40},
        {"あい「う", 60, 2, 40},
        // A text that marks where it may break breaks only there, but inside a group too long for a line.
        {"あ\u200Bい", 0, 1, 40},
        {"あい\u200Bうえお", 80, 2, 60},
        {"あ\u200Bいうえおか", 60, 3, 60},
        // A paragraph of several lines, then the next, and a line feed at the end.
        {"あいうえお\nかき", 60, 3, 60},
        {"あいうえお\n", 60, 3, 60},
    };
    for (const auto& [text, maxWidth, lines, width] : cases) {
        const Label* label = Label::createWithTTF(font(20), text, TextHAlignment::Left, maxWidth);
        EXPECT_EQ(label->getContentSize(), Size(width, lines * label->getLineHeight())) << text << " in " << maxWidth;
        EXPECT_EQ(label->getLineHeight(), std::floor(label->getLineHeight()));
        // Measured without a label, by the same rule.
        EXPECT_EQ(Label::measure(font(20), text, maxWidth), label->getContentSize()) << text << " in " << maxWidth;
    }
}

TEST_F(Labels, BreakATextIntoLinesInTimeInProportionToItsLength) {
    // Breaking by searching the rest of the text for each line took sixty times as long for eight times the text.
    const double growth = test::growthOverEightTimes(50'000, [&](std::size_t characters) {
        std::string text;
        for (std::size_t i = 0; i < characters; ++i) text += i % 7 == 6 ? "、" : "あ";
        EXPECT_GT(Label::measure(font(20), text, 300).height, characters / 15 * 20);
    });
    EXPECT_LT(growth, 20);
}

TEST_F(Labels, LayOutAgainAfterEachChange) {
    Label* label = Label::createWithTTF(font(20), "あいうえお");
    label->setContentSize({1, 1});
    label->setLineHeight(30);
    EXPECT_EQ(label->getBoundingBox(), Rect(-50, -15, 100, 30));
    label->setDimensions(97, 0);
    EXPECT_EQ(label->getContentSize(), Size(97, 60));
    label->setAdditionalKerning(-1);
    EXPECT_EQ(label->getContentSize(), Size(97, 30));
    label->setString("あ\xff\xe3\x81");
    EXPECT_EQ(label->getStringNumLines(), 1);
}

TEST_F(Labels, AreNotMadeFromAMissingOrBrokenFont) {
    const std::string whole = FileUtils::getStringFromFile(font().fontFilePath);
    for (const std::string& path :
         {std::string("none.ttf"), writeFile("garbage.ttf", "garbage"), writeFile("cut.ttf", whole.substr(0, 200))}) {
        clearLoggedErrors();
        EXPECT_EQ(Label::createWithTTF({path, 20}, "あ"), nullptr) << path;
        EXPECT_EQ(loggedErrors().size(), 1u) << path;
    }
}

TEST_F(Labels, DrawJapaneseAlignedInTheTextColourTimesTheNodesWithAnOutline) {
    Label* label = show(Label::createWithTTF(font(40), "■", TextHAlignment::Right), {100, 100});
    label->setDimensions(120, 0);
    label->setTextColor({255, 255, 0, 255});
    label->setColor({255, 0, 255});
    EXPECT_EQ(pixelAt({140, 100}), color::kRed);
    EXPECT_EQ(pixelAt({60, 100}), color::kBlack);
    label->enableOutline(Color3B(0, 0, 255), 3);
    EXPECT_EQ(pixelAt({140, 100}), color::kRed);
    EXPECT_GT(countPixels(*runtime().capture(), {0, 0, 255}), 200);
}

TEST_F(Labels, AreRasterisedAtTheScreensScaleNotStretched) {
    Director* director = Director::getInstance();
    director->setFrameSize({200, 200});
    Label* label = show(Label::createWithTTF(font(60), "薔"), {100, 100});
    const int solidAtFullSize = countPixels(*runtime().capture(), color::kWhite);

    director->setDesignResolutionSize({50, 50}, ResolutionPolicy::FixedWidth);
    label->setTTFConfig(font(15));
    label->setPosition(25.1, 25.1);
    EXPECT_GT(solidAtFullSize, 300);
    EXPECT_EQ(countPixels(*runtime().capture(), color::kWhite), solidAtFullSize);
}

TEST_F(Labels, StillDrawAfterTheGlyphAtlasHasOverflowed) {
    show(Label::createWithTTF(font(40), "■"), {100, 100});
    EXPECT_EQ(pixelAt({100, 100}), color::kWhite);
    for (int size = 700; size < 706; ++size) show(Label::createWithTTF(font(size), "■"), {320, 800});
    step();
    EXPECT_EQ(pixelAt({100, 100}), color::kWhite);
    EXPECT_EQ(pixelAt({320, 800}), color::kWhite);
}

TEST_F(Labels, OutOfTheClipAddNothingAndPartlyInAddAllTheyWouldHave) {
    // A text with a wide outline, moved across each edge of a clip and on far beyond it, turned or not; at each place
    // it must add to the list just what a label drawn there for the first time, letter by letter, adds.
    ClippingRectNode* clip = show(ClippingRectNode::create({100, 100}), {200, 200});
    Label* moved = Label::createWithTTF(font(40), "■■\n■");
    moved->enableOutline(Color3B(0, 0, 255), 6);
    clip->addChild(moved);
    int shown = 0, places = 0;
    for (const float degrees : {0.f, 30.f}) {
        moved->setRotation(degrees);
        for (int offset = -180; offset <= 280; offset += 6) {
            for (const Vec2 place : {Vec2(offset, 50), Vec2(50, offset)}) {
                moved->setPosition(place);
                runtime().record(1);
                const DrawList culled = runtime().getDrawList();

                moved->setVisible(false);
                Label* fresh = Label::createWithTTF(font(40), "■■\n■");
                fresh->enableOutline(Color3B(0, 0, 255), 6);
                fresh->setPosition(place);
                fresh->setRotation(degrees);
                clip->addChild(fresh);
                runtime().record(1);
                EXPECT_TRUE(culled == runtime().getDrawList()) << place.x << ", " << place.y << " at " << degrees;
                shown += !culled.getBatches().empty();
                ++places;
                fresh->removeFromParent();
                moved->setVisible(true);
            }
        }
    }
    EXPECT_GT(shown, 20);
    EXPECT_LT(shown, places - 20);
}

TEST_F(Labels, UnderAClipThatLetsNothingThroughHaveTheirGlyphsMadeOnlyWhenAsked) {
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    const auto forgetAll = [&] { return glyphs.forgetUndrawn() + glyphs.forgetUndrawn(); };
    ClippingRectNode* flat = show(ClippingRectNode::create({200, 0}), {100, 100});
    flat->addChild(Label::createWithTTF(font(30), "薔薇の庭"));
    Label* hidden = Label::createWithTTF(font(30), "秘密");
    hidden->setVisible(false);
    flat->addChild(hidden);
    forgetAll();
    runtime().record(1);
    EXPECT_EQ(forgetAll(), 0u);

    Label::rasteriseGlyphsUnder(*flat);
    // All four letters of the shown text, as drawn in this frame, and none of the hidden one.
    EXPECT_EQ(glyphs.forgetUndrawn(), 0u);
    EXPECT_EQ(glyphs.forgetUndrawn(), 4u);
}

TEST_F(Labels, ALabelDrawnAgainKeepsItsGlyphsAndFindsThemAgainOnceForgotten) {
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    const auto forgetAll = [&] { return glyphs.forgetUndrawn() + glyphs.forgetUndrawn(); };
    Label* label = show(Label::createWithTTF(font(30), "薔薇の庭"), {100, 100});
    forgetAll();
    runtime().record(1, true);
    const auto quadsOf = [&] {
        DrawList list;
        Renderer renderer(list, {{}, {400, 400}}, 1);
        label->visit(renderer, {});
        std::size_t quads = 0;
        for (const DrawList::Batch& batch : list.getBatches()) quads += batch.quads.size();
        return quads;
    };
    const std::size_t quads = quadsOf();
    ASSERT_EQ(quads, 4u);

    // Drawn in every frame, its glyphs are never forgotten.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(glyphs.forgetUndrawn(), 0u);
        runtime().record(1, true);
    }
    // Hidden, they are; shown again, it finds them anew rather than drawing those let go.
    label->setVisible(false);
    runtime().record(1, true);
    EXPECT_EQ(forgetAll(), 4u);
    label->setVisible(true);
    EXPECT_EQ(quadsOf(), quads);
    EXPECT_EQ(glyphs.forgetUndrawn(), 0u);
    EXPECT_EQ(glyphs.forgetUndrawn(), 4u);
}

TEST_F(Labels, GlyphsKeptAheadStayReadyAfterThePagesForgetThemAndLeaveTheOthersTheirRoom) {
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    const std::shared_ptr<Font> face = Font::load(font().fontFilePath);
    // Far more pixels than a screen's text may have waiting ahead, at a size of their own.
    const std::u32string kept = U"通信エラーが発生しました電波が良い所で再度お試し下さい";
    const std::size_t distinct = std::set<char32_t>(kept.begin(), kept.end()).size();
    constexpr float kSize = 61;
    glyphs.forgetUndrawn();
    glyphs.forgetUndrawn();

    glyphs.keepReady(face.get(), kept, kSize, 0);
    step();
    glyphs.prepare(face.get(), U"薔薇", kSize, 0);
    step();
    EXPECT_EQ(glyphs.countWaiting(), 2u);

    // Twice through the pages, which let them go as any others, so that they hold no page.
    for (int time = 0; time < 2; ++time) {
        for (const char32_t character : kept) {
            const GlyphAtlas::Glyph glyph = glyphs.find({face.get(), character, kSize, 0});
            const Font::Bitmap here = face->rasterise(character, kSize, 0);
            ASSERT_TRUE(glyph.texture);
            EXPECT_EQ(glyph.source.size, Size(here.image->getWidth() + 2, here.image->getHeight() + 2));
            EXPECT_EQ(glyph.bearing, here.bearing + Vec2(-1, 1));
        }
        EXPECT_EQ(glyphs.forgetUndrawn() + glyphs.forgetUndrawn(), distinct);
    }
}

TEST_F(Labels, GlyphsRasterisedAheadOnOtherThreadsAreThoseOfTheMainThread) {
    const std::shared_ptr<Font> face = Font::load(font().fontFilePath);
    const std::u32string text = U"薔薇の王宮へようこそ、MAX 250!";
    const struct { float pixelSize, outline; } cases[] = {{24, 0}, {24, 2}, {48, 4}, {13.5f, 1.5f}};

    // Each thread has a face of its own; the pictures must not depend on which one drew them.
    for (const auto& [pixelSize, outline] : cases) {
        std::vector<std::optional<Font::Bitmap>> aside(text.size());
        std::thread([&] {
            for (std::size_t i = 0; i < text.size(); ++i) aside[i] = face->rasteriseAside(text[i], pixelSize, outline);
        }).join();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const Font::Bitmap here = face->rasterise(text[i], pixelSize, outline);
            ASSERT_TRUE(aside[i]) << i;
            EXPECT_EQ(aside[i]->bearing, here.bearing) << i << " at " << pixelSize;
            ASSERT_EQ(!aside[i]->image, !here.image) << i;
            if (here.image) {
                EXPECT_TRUE(std::ranges::equal(aside[i]->image->getPixels(), here.image->getPixels())) << i;
            }
        }
    }

    // Asked for ahead and found at once, each glyph is the one of its own key, whether it was ready, being rasterised
    // or still waiting.
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    for (int round = 0; round < 3; ++round) {
        glyphs.forgetUndrawn();
        glyphs.forgetUndrawn();
        for (const auto& [pixelSize, outline] : cases) glyphs.prepare(face.get(), text, pixelSize, outline);
        for (const auto& [pixelSize, outline] : cases) {
            for (const char32_t character : text) {
                const GlyphAtlas::Glyph glyph = glyphs.find({face.get(), character, pixelSize, outline});
                const Font::Bitmap here = face->rasterise(character, pixelSize, outline);
                ASSERT_EQ(!glyph.texture, !here.image || here.image->isEmpty()) << uint32_t(character);
                if (!glyph.texture) continue;
                EXPECT_EQ(glyph.source.size, Size(here.image->getWidth() + 2, here.image->getHeight() + 2));
                EXPECT_EQ(glyph.bearing, here.bearing + Vec2(-1, 1));
            }
        }
    }
}

TEST_F(Labels, GlyphsPreparedAheadDrawAsThoseRasterisedInTheFrameAtEachPixelScale) {
    Director* director = Director::getInstance();
    director->setFrameSize({240, 240});
    GlyphAtlas& glyphs = GlyphAtlas::getInstance();
    TTFConfig outlined = font(12);
    outlined.outlineSize = 2;
    // Small glyphs and outlined ones on a page; a large one, too high for a page at twice the pixels, with a texture
    // of its own.
    const struct {
        std::vector<std::pair<TTFConfig, std::string>> labels;
        std::size_t ready;
    } cases[] = {{{{font(12), "薔薇の王宮 MAX 250!"}, {outlined, "ようこそ"}}, 21}, {{{font(130), "■"}}, 1}};
    const auto drawn = [&](const auto& labels, bool ahead) {
        scene()->removeAllChildren();
        glyphs.forgetUndrawn();
        glyphs.forgetUndrawn();
        float y = 40;
        for (const auto& [config, text] : labels) show(Label::createWithTTF(config, text), {60, y += 30});
        if (ahead) {
            Label::prepareGlyphsUnder(*scene());
            PendingWork::waitUntilNone(10);
        }
        const std::size_t waiting = glyphs.countWaiting();
        return std::pair(waiting, runtime().capture());
    };
    for (const float design : {240.0f, 120.0f}) {
        director->setDesignResolutionSize({design, design}, ResolutionPolicy::FixedWidth);
        for (const auto& [labels, ready] : cases) {
            const auto [none, inTheFrame] = drawn(labels, false);
            const auto [waiting, ahead] = drawn(labels, true);
            EXPECT_EQ(none, 0u);
            EXPECT_EQ(waiting, ready);
            EXPECT_EQ(glyphs.countWaiting(), 0u);
            EXPECT_TRUE(std::ranges::equal(ahead->getPixels(), inTheFrame->getPixels()))
                << labels[0].second << " at " << 240 / design;
        }
    }
}

TEST_F(Labels, RasterisingManyGlyphsBringsLittleOfTheFontFileIntoMemory) {
    const std::shared_ptr<Font> face = Font::load(font().fontFilePath);
    // What is resident of files, which the heap's own growth, as under a sanitiser, does not change.
    const auto residentKilobytes = [] {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("RssFile:")) return std::stol(line.substr(8));
        }
        return 0L;
    };
    // Characters spread over the font, as a page of Japanese text has them, once each.
    const auto rasteriseFrom = [&](char32_t first, int count) {
        for (int i = 0; i < count; ++i) face->rasterise(first + char32_t(i) * 89, 24, 0);
    };
    rasteriseFrom(0x4E00, 10);
    const long before = residentKilobytes();
    rasteriseFrom(0x4E01, 150);
    // Each glyph looked up in a mapping of the file would bring in a page of it at least, and mostly many around it.
    EXPECT_LT(residentKilobytes() - before, 512);
}

}  // namespace

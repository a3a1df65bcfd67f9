// Every screen built so far, seen through its stand-ins in each language and at two screen
// sizes: no label or character-map text may be hidden by an opaque picture drawn after it,
// nor drawn in a colour too close to what lies under it. A later screen adds its cases here.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ColorContrast.h"
#include "engine/TextMetrics.h"
#include "engine/Utf8.h"
#include "engine/headless/HeadlessRenderer.h"
#include "state/screens/EffectsGallery.h"
#include "state/screens/HelpLayer.h"
#include "tests/state/screens/MenuFixture.h"

namespace {

using eng::Color4B;
using eng::ColorContrast;
using eng::Rect;
using Record = eng::HeadlessRenderer::DrawRecord;

constexpr float kLeastContrast = 3.0f;  // large text on its ground
constexpr uint8_t kOpaque = 200;        // a fill at least this opaque hides what lies under it

bool overlaps(const Rect& a, const Rect& b, float& shared) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    shared = w > 0 && h > 0 ? w * h : 0.0f;
    return shared > 0;
}

// Where the text's letters lie on screen, by the fixed measure, aligned in the run's box.
Rect inkOf(const Record& r) {
    std::size_t lines = 1, widest = 0, start = 0;
    while (true) {
        const std::size_t end = r.text.find('\n', start);
        widest = std::max(widest, eng::utf8Length(r.text.substr(start, end == std::string::npos ? end : end - start)));
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    const float w = widest * r.fontSize * eng::FixedTextMetrics::kAdvance;
    const float h = lines * r.fontSize * eng::FixedTextMetrics::kLineHeight;
    const Rect& box = r.rect;
    const float iw = box.size.width > 0 ? std::min(w, box.size.width) : w;
    const float ih = box.size.height > 0 ? std::min(h, box.size.height) : h;
    float x = box.getMinX(), y = box.getMaxY() - ih;
    if (r.hAlign == eng::TextHAlignment::Center) x += (box.size.width - iw) / 2;
    if (r.hAlign == eng::TextHAlignment::Right) x += box.size.width - iw;
    if (r.vAlign == eng::TextVAlignment::Center) y = box.getMinY() + (box.size.height - ih) / 2;
    if (r.vAlign == eng::TextVAlignment::Bottom) y = box.getMinY();
    return r.world.apply(Rect(x, y, iw, ih));
}

// A plain colour: a colour layer, or a sprite without a picture.
bool isColourLayer(const Record& r) { return r.kind == "fillRect" || (r.kind == "quad" && r.text.empty()); }

// A stand-in's painted shape, or colour layer, that a reader sees as a surface.
bool isSurface(const Record& r) {
    return isColourLayer(r) || r.kind == "standIn" || (r.kind == "skeletonStandIn" && !r.figure);
}

// A dim laid over the text later: the text is behind an overlay on purpose.
bool dimmedLater(const std::vector<Record>& frame, std::size_t text, const Rect& ink) {
    for (std::size_t j = text + 1; j < frame.size(); ++j) {
        const Record& r = frame[j];
        float shared = 0;
        if (isColourLayer(r) && r.color.a >= 120 && overlaps(ink, r.world.apply(r.rect), shared) &&
            shared >= 0.99f * ink.size.width * ink.size.height) {
            return true;
        }
    }
    return false;
}

// Windows and backdrops are meant to cover what lies behind them.
bool mayCover(const Record& r) {
    return r.role == eng::StandInRole::Panel || r.role == eng::StandInRole::Background;
}

// The colour under a point: every surface drawn before `upTo` that holds it, laid over black.
Color4B groundAt(const std::vector<Record>& frame, std::size_t upTo, eng::Vec2 at) {
    Color4B ground{0, 0, 0, 255};
    for (std::size_t i = 0; i < upTo; ++i) {
        const Record& r = frame[i];
        if (isSurface(r) && r.world.apply(r.rect).containsPoint(at)) ground = ColorContrast::blend(r.color, ground);
    }
    return ground;
}

bool readable(const Color4B& text, const Color4B& outline, float outlineWidth, const Color4B& ground) {
    if (ColorContrast::ratio(text, ground) >= kLeastContrast) return true;
    if (outlineWidth <= 0 || outline.a < 100) return false;
    return ColorContrast::ratio(text, ColorContrast::blend(outline, ground)) >= kLeastContrast;
}

std::string colour(const Color4B& c) {
    std::ostringstream out;
    out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
    return out.str();
}

// What a player could not read in the frame, one line a fault.
std::vector<std::string> faultsOf(const std::vector<Record>& frame) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        const Record& r = frame[i];
        const bool caption = isSurface(r) && r.kind != "fillRect" && !r.text.empty() && r.captionColor.a >= 100;
        if (caption) {
            const Rect box = r.world.apply(r.rect);
            const Color4B ground = ColorContrast::blend(r.color, groundAt(frame, i, {box.getMidX(), box.getMidY()}));
            if (!readable(r.captionColor, r.outlineColor, 1, ground)) {
                faults.push_back("stand-in caption \"" + r.text + "\" " + colour(r.captionColor) + " on " + colour(ground));
            }
        }
        if (r.kind != "text" || r.color.a < 100 || r.text.find_first_not_of(" \n") == std::string::npos) continue;
        const Rect ink = inkOf(r);
        if (dimmedLater(frame, i, ink)) continue;
        const Color4B ground = groundAt(frame, i, {ink.getMidX(), ink.getMidY()});
        if (!readable(r.color, r.outlineColor, r.outlineWidth, ground)) {
            faults.push_back("\"" + r.text + "\" " + colour(r.color) + " on " + colour(ground));
        }
        for (std::size_t j = i + 1; j < frame.size(); ++j) {
            const Record& over = frame[j];
            float shared = 0;
            if (isColourLayer(over) || !isSurface(over) || mayCover(over) || over.color.a < kOpaque) continue;
            const Rect box = over.world.apply(over.rect);
            if (overlaps(ink, box, shared) && shared > 0.2f * ink.size.width * ink.size.height) {
                std::ostringstream where;
                where << " at " << ink.getMidX() << "," << ink.getMidY() << " hidden by the stand-in \"" << over.text
                      << "\" (" << box.getMinX() << "," << box.getMinY() << " " << box.size.width << "x"
                      << box.size.height << ") drawn after it";
                faults.push_back("\"" + r.text + "\"" + where.str());
            }
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

struct Screen {
    const char* name;
    int32_t btType;  // of the stored save; 0: no save
    // Brings the screen up from a fresh stage; the check looks at the frame after it.
    std::function<void(class ReadabilityTest&)> open;
};

// The screens on the game's stand-in tables (the screen fixture installs them).
class ReadabilityTest : public MenuFixture {
public:
    // The faults of every screen, at every size and in every language.
    std::vector<std::string> check(const Screen& screen) {
        std::vector<std::string> found;
        for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
            for (int32_t lang = 0; lang < 3; ++lang) {
                start(size);
                eng::SettingsStore::instance().resetInMemory();
                if (screen.btType > 0) {
                    storeSave([&](PlayerState& s) {
                        s.curBtType = screen.btType;
                        s.languageType = lang;
                    });
                }
                screen.open(*this);
                for (const std::string& fault : faultsOf(backend.renderer().lastFrame())) {
                    found.push_back(std::string(screen.name) + " " + std::to_string(static_cast<int>(size.width)) +
                                    " lang " + std::to_string(lang) + ": " + fault);
                }
            }
        }
        return found;
    }
    void settle() { seconds(1.5f); }
    MainMenu* menu() {
        MainMenu* shown = openMenu();
        settle();
        return shown;
    }
    eng::Vec2 at(const SpineButton* button) { return button->getParent()->convertToWorldSpace(button->getPosition()); }
    using MenuFixture::back;
    using MenuFixture::openTitle;
    using MenuFixture::seconds;
    using MenuFixture::tap;
};

TEST_F(ReadabilityTest, EveryScreenReadsThroughItsStandIns) {
    const Screen screens[] = {
        {"title", 3, [](ReadabilityTest& t) { t.openTitle(); t.settle(); }},
        {"exit question", 3, [](ReadabilityTest& t) { t.openTitle(); t.settle(); t.back(); t.settle(); }},
        {"party set", 3, [](ReadabilityTest& t) { t.menu(); }},
        {"campaign set", 1, [](ReadabilityTest& t) { t.menu(); }},
        {"duel set", 2, [](ReadabilityTest& t) { t.menu(); }},
        {"options over the campaign set", 1,
         [](ReadabilityTest& t) { t.tap(t.menu()->getButton(MainMenu::Option)); t.settle(); }},
        {"options over the party set", 3,
         [](ReadabilityTest& t) { t.tap(t.menu()->getButton(MainMenu::Option)); t.settle(); }},
        {"options after a language switch", 1,
         [](ReadabilityTest& t) {
             MainMenu* m = t.menu();
             t.tap(m->getButton(MainMenu::Option));
             t.settle();
             t.tap(m->getHelpLayer()->getLanguageButton());
             t.settle();
         }},
        {"new-game question", 1, [](ReadabilityTest& t) { t.tap(t.menu()->getButton(MainMenu::NewGame)); t.settle(); }},
        {"last new-game question", 1,
         [](ReadabilityTest& t) {
             MainMenu* m = t.menu();
             t.tap(m->getButton(MainMenu::NewGame));
             m->clickYes();
             m->clickYes();
             t.settle();
         }},
    };
    std::vector<std::string> faults;
    for (const Screen& screen : screens) {
        const std::vector<std::string> found = check(screen);
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The shared effects and notices, each looked at while it plays.
TEST_F(ReadabilityTest, EveryEffectAndNoticeReadsWhilePlaying) {
    std::vector<std::string> faults;
    for (const eng::Size size : {eng::Size(1920, 1080), eng::Size(1280, 720)}) {
        start(size);
        scene->addChild(EffectsGallery::create());
        for (int effect = 0; effect < EffectsGallery::effectCount(); ++effect) {
            seconds(0.9f);  // most of an effect's rise, before the next one starts
            for (const std::string& fault : faultsOf(backend.renderer().lastFrame())) {
                faults.push_back("effect " + std::to_string(effect) + " at " + std::to_string(static_cast<int>(size.width)) +
                                 ": " + fault);
            }
            seconds(EffectsGallery::kStep - 0.9f);
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The check itself: white text on a white tile, and a label under a box drawn after it.
TEST_F(ReadabilityTest, TheCheckFindsHiddenAndFadedText) {
    Record tile;
    tile.kind = "standIn";
    tile.rect = Rect(0, 0, 200, 100);
    tile.color = Color4B{250, 250, 250, 255};
    Record label;
    label.kind = "text";
    label.text = "30";
    label.fontSize = 30;
    label.rect = Rect(20, 20, 100, 40);
    label.color = Color4B{255, 255, 255, 255};
    EXPECT_EQ(faultsOf({tile, label}).size(), 1u);  // white on white
    label.outlineColor = Color4B{0, 0, 0, 200};
    label.outlineWidth = 2;
    EXPECT_TRUE(faultsOf({tile, label}).empty());  // an outline sets it apart
    tile.color = Color4B{40, 60, 90, 255};
    EXPECT_EQ(faultsOf({label, tile}).size(), 1u);  // hidden under a box drawn after it
    tile.role = eng::StandInRole::Panel;
    EXPECT_TRUE(faultsOf({label, tile}).empty());  // a window covers what lies behind it
}

}  // namespace

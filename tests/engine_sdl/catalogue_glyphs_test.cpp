// Every letter of every catalogue (and of the pseudo-language) is in the game's font: a missing one
// would draw as an empty box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/assets.h"
#include "engine/file_read.h"
#include "engine/lang.h"
#include "engine/lang_catalogue.h"

namespace {
// Decodes UTF-8. The lead byte tells how many continuation bytes follow, and each adds six bits. A
// sequence cut off by the end of the string gives a partial code point without a read past the
// end.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}
} // namespace

TEST(CatalogueGlyphs, TheGamesFontDrawsEveryLetterOfEveryLanguage) {
    ASSERT_EQ(TTF_Init(), 0);
    const std::string fontFile = eng::Assets::Resolve("Font/Quicksand-Bold", {".ttf"});
    ASSERT_FALSE(fontFile.empty()) << "the generated font is missing";
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 32);
    ASSERT_NE(font, nullptr) << TTF_GetError();

    // Code point -> a text of each language that uses it, for the message.
    std::map<char32_t, std::string> missing;
    auto check = [&](const std::string& language, const std::string& text) {
        // Control characters such as line breaks need no glyph. The first text found for a missing
        // code point is kept, so each is reported once, after the whole scan.
        for (char32_t cp : CodePoints(text))
            if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp) && !missing.count(cp))
                missing[cp] = language + ": \"" + text + "\"";
    };
    std::size_t checked = 0;
    for (const eng::Lang::Language& l : eng::Lang::Languages()) {
        check(l.code, l.name); // the Language row shows every language's own name
        std::string bytes, error;
        const std::string file = eng::Assets::Resolve(std::string("Locale/") + l.code, {".mo"});
        ASSERT_TRUE(eng::ReadRegularFile(file, eng::kTextFileMaxBytes, bytes, error))
            << l.code << " " << error;
        auto cat = eng::Catalogue::FromMo(bytes, &error);
        ASSERT_TRUE(cat) << l.code << " " << error;
        for (const std::string& key : cat->Keys())
            for (const std::string& form : *cat->Forms(key)) {
                check(l.code, form);
                // The pseudo-language has no file here; its texts are derived from the English
                // forms.
                if (std::string(l.code) == "en") check(eng::Lang::kPseudo, eng::Lang::Pseudo(form));
                ++checked;
            }
    }
    TTF_CloseFont(font);
    TTF_Quit();
    // Without this floor, catalogues with no keys would pass the test unseen.
    EXPECT_GT(checked, 500u);
    for (const auto& [cp, where] : missing)
        ADD_FAILURE() << "the font has no glyph U+" << std::hex << static_cast<unsigned>(cp) << " (" << where
                      << ")";
}

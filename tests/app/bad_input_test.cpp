// SPDX-License-Identifier: Zlib
// Bad input of every kind the toolkit reads: each is logged as the toolkit defines, nothing
// crashes, and the rest of the program (other widgets, other sounds) still works.

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "app/allocation_limit.h"
#include "feedback/audio.h"
#include "feedback/audio_settings.h"
#include "render/svg/svg_surface.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/image_fixtures.h"
#include "widgets/image_widget.h"
#include "widgets/label_widget.h"

namespace {

using padui_test::BackendFixture;
using padui_test::CapturedStdout;
using padui_test::ReadPixel;
using padui_test::TempDir;

// Feeds damaged fonts, images and sounds to the toolkit and checks both the line it logs and that
// a good neighbour is still drawn or played. A table row picks a kind and a damage; the test
// builds a whole file, spoils it into the fixture's own folder and hands over to the check for
// that kind, which adds the folder to the toolkit's search paths and passes the captured output
// back for matching. Those search paths are global, so the fixture resets them after each row. The
// tests after the table need none of this: they pass SVG text straight to the renderer or the
// parser, and load one image whose header promises far more than the file holds.
enum class Kind { Font, Image, Wav };

// Missing and Directory both leave no regular file under the name, and the font and image rows
// expect the same "could not find" message for the two. The other four leave something the search
// does find, so the failure shows up later, at opening, decoding or drawing.
enum class Damage { Missing, Empty, Truncated, Corrupt, Directory, Unreadable };

// `name` is also the suffix of the generated test's name, so it must be unique and use only
// characters GoogleTest accepts there.
struct BadInputCase {
    const char* name;
    Kind kind;
    Damage damage;
    // Matched as a substring, so a row can stop before the part that varies, such as the reason
    // after "failed (".
    const char* logged;  // a part of the line the toolkit logs ("{dir}" stands for the folder)
};

// A file that cannot be opened gives an empty string and no error, so a missing source font would
// quietly turn the Truncated and Corrupt rows into Empty ones.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A valid file of the kind, for the cases that damage one.
std::string ValidBytes(Kind kind, const TempDir& scratch)
{
    switch (kind) {
    case Kind::Font:
        return ReadAll(padui_test::DefaultFontPath());
    case Kind::Image: {
        // Written to the scratch folder under a name of its own: CheckImage later adds that folder
        // to the search paths, and a whole file called bad.png there would be found in place of
        // the damaged one.
        padui_test::WriteSolidPng(scratch.File("valid.png"), 16, 16, 0x000000);
        return ReadAll(scratch.File("valid.png"));
    }
    case Kind::Wav:
        padui_test::WriteWav(scratch.File("valid.wav"), 2000, 1000);
        return ReadAll(scratch.File("valid.wav"));
    }
    return "";
}

// A UNIX socket at the path: it exists and is no directory, yet opening it fails.
void MakeSocketFile(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a fixed array, and strictly less leaves room for the terminating zero that the
    // copy of size() + 1 bytes brings along. A failed ASSERT returns from this helper only; the
    // caller goes on.
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path;
    // Closing the descriptor does not remove the name: the socket file that bind made stays in the
    // folder for the toolkit to find.
    close(fd);
}

// Puts the damaged file (or what stands in its place) at `path`.
void Damage_(Damage damage, const std::string& path, const std::string& valid)
{
    switch (damage) {
    case Damage::Missing:
        break;
    case Damage::Empty:
        padui_test::WriteFile(path, "");
        break;
    case Damage::Truncated:
        // A third of the file, but at most 40 bytes: 90 bytes are cut to 30, 3000 to 40. The cap
        // cuts even a large plain PCM WAV inside its 44-byte header.
        padui_test::WriteFile(path, valid.substr(0, std::min<size_t>(valid.size() / 3, 40)));
        break;
    case Damage::Corrupt: {
        std::string bytes = valid;
        // The first 8 bytes stay whole, which keeps a PNG's signature and a WAV's "RIFF", so the
        // file still looks like its kind and breaks further in. From there every seventh byte
        // changes (8, 15, 22 and so on); in a WAV, byte 8 is the W of "WAVE", and 0x57 becomes
        // 0x0D.
        for (size_t i = 8; i < bytes.size(); i += 7) {
            bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
        }
        padui_test::WriteFile(path, bytes);
        break;
    }
    case Damage::Directory:
        std::filesystem::create_directories(path);
        break;
    case Damage::Unreadable:
        if (geteuid() == 0) {
            MakeSocketFile(path);  // permissions do not stop root; a socket cannot be opened by anyone
        } else {
            padui_test::WriteFile(path, valid);
            // Has to follow the write, since mode 0 would keep the owner from opening the file for
            // writing too.
            chmod(path.c_str(), 0);
        }
        break;
    }
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadInputCase; failures then show the row's name.
void PrintTo(const BadInputCase& c, std::ostream* os)
{
    *os << c.name;
}

// The double space in WavMissing and WavDirectory is deliberate: no file was found, so the path in
// the message is empty. FontCorrupt expects a rendering message because that file still opens, and
// the image rows for files that are found expect the failure to surface when the texture is
// queried.
const BadInputCase kCases[] = {
    {"FontMissing", Kind::Font, Damage::Missing, "FontCache::OpenAndCacheFont, could not find font file bad.ttf\n"},
    {"FontEmpty", Kind::Font, Damage::Empty, "could not open font file {dir}/bad.ttf (height=24): "},
    {"FontTruncated", Kind::Font, Damage::Truncated, "could not open font file {dir}/bad.ttf (height=24): "},
    {"FontCorrupt", Kind::Font, Damage::Corrupt, "LabelWidget::CreateCachedTextures, RenderTextToTexture failed"},
    {"FontDirectory", Kind::Font, Damage::Directory, "could not find font file bad.ttf\n"},
    {"FontUnreadable", Kind::Font, Damage::Unreadable, "could not open font file {dir}/bad.ttf (height=24): "},
    {"ImageMissing", Kind::Image, Damage::Missing, "Draw::LoadTexture: could not find image=bad.png\n"},
    {"ImageEmpty", Kind::Image, Damage::Empty, "SDLTexture::GetRect: SDL_QueryTexture failed"},
    {"ImageTruncated", Kind::Image, Damage::Truncated, "SDLTexture::GetRect: SDL_QueryTexture failed"},
    {"ImageCorrupt", Kind::Image, Damage::Corrupt, "SDLTexture::GetRect: SDL_QueryTexture failed"},
    {"ImageDirectory", Kind::Image, Damage::Directory, "Draw::LoadTexture: could not find image=bad.png\n"},
    {"ImageUnreadable", Kind::Image, Damage::Unreadable, "SDLTexture::GetRect: SDL_QueryTexture failed"},
    {"WavMissing", Kind::Wav, Damage::Missing, "Warning: Mix_LoadWAV  failed ("},
    {"WavEmpty", Kind::Wav, Damage::Empty, "Warning: Mix_LoadWAV {dir}/intro.wav failed ("},
    {"WavTruncated", Kind::Wav, Damage::Truncated, "Warning: Mix_LoadWAV {dir}/intro.wav failed ("},
    {"WavCorrupt", Kind::Wav, Damage::Corrupt, "Warning: Mix_LoadWAV {dir}/intro.wav failed ("},
    {"WavDirectory", Kind::Wav, Damage::Directory, "Warning: Mix_LoadWAV  failed ("},
    {"WavUnreadable", Kind::Wav, Damage::Unreadable, "Warning: Mix_LoadWAV {dir}/intro.wav failed ("},
};

class BadInput : public ::testing::TestWithParam<BadInputCase> {
protected:
    // Runs even when the body stopped at a fatal failure. The image rows share the names bad.png
    // and good.png, so nothing kept from one row may reach the next.
    void TearDown() override
    {
        ClearImageTextureCache();
        ResetSearchPaths(FontSearchPaths);
        ResetSearchPaths(ImageSearchPaths);
        ResetSearchPaths(SoundSearchPaths);
        sdl::ResetAudioSettings();
    }

    std::string Expected(const char* logged) const
    {
        std::string text = logged;
        // Replaces the first "{dir}" only; 5 is its length. With the folder /tmp/a,
        // "{dir}/bad.ttf" becomes "/tmp/a/bad.ttf": the slash comes from the row.
        const size_t at = text.find("{dir}");
        return at == std::string::npos ? text : text.replace(at, 5, bad.Path());
    }

    // Holds nothing but the damaged file; the whole and the good files go to `scratch`.
    TempDir bad;
    TempDir scratch;
};

// Draws a label in the bad font next to one in the good font: the good one still shows text.
void CheckFont(const std::string& badDir, std::string& log)
{
    FontSearchPaths.push_back(badDir);
    FontSearchPaths.push_back(padui_test::FontDir());
    BackendFixture fixture("SDL2", 300, 100);
    sdl::LabelWidget broken;
    broken.textStyle.font.fileName = "bad.ttf";
    broken.SetText("Broken");
    broken.SetSize(sdl::Size{150, 50});
    sdl::LabelWidget good;
    good.SetText("Good");
    good.SetPosition(sdl::Point{150, 0});
    good.SetSize(sdl::Size{150, 50});
    fixture.Renderer().Clear();
    {
        // The inner block ends the capture before the checks below, so their failure messages
        // reach the real output.
        CapturedStdout out;
        broken.Draw(fixture.Renderer());
        good.Draw(fixture.Renderer());
        log = out.Text();
    }
    // Looks at x 150 to 219 and y 0 to 29, which starts at the good label's left edge, so the
    // broken label to its left cannot add to the count. Only pure white counts, not the blended
    // edges of letters.
    int white = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 150; x < 220; ++x) {
            white += ReadPixel(x, y) == 0xFFFFFF ? 1 : 0;
        }
    }
    EXPECT_GT(white, 10) << "the good label drew no text";
}

void CheckImage(const std::string& badDir, const TempDir& scratch, std::string& log)
{
    padui_test::WriteSolidPng(scratch.File("good.png"), 8, 8, 0x00FF00);
    ImageSearchPaths.push_back(badDir);
    ImageSearchPaths.push_back(scratch.Path());
    BackendFixture fixture("SDL2", 64, 32);
    // Both widgets are declared after the fixture, so they are destroyed while its renderer still
    // exists.
    sdl::ImageWidget broken;
    broken.imageName = "bad.png";
    sdl::ImageWidget good;
    good.imageName = "good.png";
    good.SetPosition(sdl::Point{20, 0});
    fixture.Renderer().Clear();
    {
        CapturedStdout out;
        broken.Draw(fixture.Renderer());
        good.Draw(fixture.Renderer());
        log = out.Text();
    }
    // The good image is 8 by 8 at x = 20 and covers x 20 to 27, y 0 to 7; this pixel is in its
    // middle.
    EXPECT_EQ(ReadPixel(24, 4), 0x00FF00u) << "the good image was not drawn";
    good.ReleaseCachedTextures();
}

void CheckWav(const std::string& badDir, const TempDir& scratch, std::string& log)
{
    padui_test::WriteWav(scratch.File("ok.wav"), 22050 * 2, 1000);
    SoundSearchPaths.push_back(badDir);
    SoundSearchPaths.push_back(scratch.Path());
    padui_test::SdlSession session(SDL_INIT_AUDIO);
    {
        // This scope ends the Audio object before Mix_CloseAudio shuts the mixer; the SDL session
        // outlives both.
        sdl::Audio audio;
        {
            CapturedStdout out;
            // Only what Open prints reaches `log`, so the load warnings the rows expect must come
            // from here.
            audio.Open();
            log = out.Text();
        }
        audio.Play(sdl::Startup);
        audio.Play(sdl::Ok);
        EXPECT_EQ(Mix_GetChunk(sdl::Audio::kChannel), audio.ChunkFor(sdl::Ok)) << "the good sound did not play";
        // Without this, the comparison above would also hold if both chunks were null.
        EXPECT_NE(audio.ChunkFor(sdl::Ok), nullptr);
    }
    Mix_CloseAudio();
}

TEST_P(BadInput, IsLoggedAndTheRestStillWorks)
{
    const BadInputCase& c = GetParam();
    padui_test::SdlSession session;
    // The widgets are told which file to use, but CheckWav passes Audio no name, so the damaged
    // sound must carry one the toolkit looks for itself.
    const std::string name = c.kind == Kind::Font ? "bad.ttf" : c.kind == Kind::Image ? "bad.png" : "intro.wav";
    Damage_(c.damage, bad.File(name), ValidBytes(c.kind, scratch));
    std::string log;
    switch (c.kind) {
    case Kind::Font:
        CheckFont(bad.Path(), log);
        break;
    case Kind::Image:
        CheckImage(bad.Path(), scratch, log);
        break;
    case Kind::Wav:
        CheckWav(bad.Path(), scratch, log);
        break;
    }
    EXPECT_NE(log.find(Expected(c.logged)), std::string::npos) << c.name << " logged:\n" << log;
}

// Gives names such as Files/BadInput.IsLoggedAndTheRestStillWorks/FontMissing, which a test filter
// can pick out.
INSTANTIATE_TEST_SUITE_P(Files, BadInput, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// SVG arrives as text, not as a file: empty, truncated, corrupt and absurd documents.
TEST(BadSvgText, IsLoggedAndAGoodDocumentStillRenders)
{
    // The Corrupt text states its length of 9 because it has a zero byte in second place, where a
    // plain C string would end.
    const struct {
        const char* name;
        std::string svg;
        const char* logged;
    } rows[] = {
        {"Empty", "", "SDLRenderer::CreateTextureFromSurface SDL_CreateTextureFromSurface failed\n"},
        {"Truncated", "<svg width='10' hei",
         "SDLRenderer::CreateTextureFromSurface SDL_CreateTextureFromSurface failed\n"},
        {"Corrupt", std::string("\x89\x00\xff<svg\x01\x02", 9),
         "SDLRenderer::CreateTextureFromSurface SDL_CreateTextureFromSurface failed\n"},
        {"AbsurdSize", "<svg width='100000' height='100000'/>", "CreateSurfaceFromSVG: refused image of size "},
    };
    padui_test::SdlSession session;
    BackendFixture fixture("SDL2", 32, 32);
    for (const auto& row : rows) {
        // A new capture for each row, so one row's message cannot satisfy the next.
        CapturedStdout out;
        std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTextureFromSVG(row.svg));
        // Even a refused document must give an object, not null; the failure shows only in the
        // log.
        EXPECT_NE(texture, nullptr) << row.name;
        EXPECT_NE(out.Text().find(row.logged), std::string::npos) << row.name << ": " << out.Text();
    }
    std::unique_ptr<sdl::ITexture> good(fixture.Renderer().CreateTextureFromSVG(padui_test::SolidSvg(4, 4, 0xFF0000)));
    fixture.Renderer().Clear();
    fixture.Renderer().DrawTexture(*good, sdl::Point{0, 0});
    EXPECT_EQ(ReadPixel(2, 2), 0xFF0000u);
}

// Paint references: every valid form renders its gradient, only a reference that never
// closes inside its attribute is refused.
TEST(SvgUrlReferences, ValidFormsRenderAndOnlyUnterminatedOnesAreRefused)
{
    const std::string longId(70, 'g');
    // Both stops are the same blue, so the expected colour does not depend on where along the
    // gradient a pixel lies. `extra` goes in front of the definitions, outside the rectangle's
    // attributes.
    auto drawing = [](const std::string& id, const std::string& paint, const std::string& extra = "") {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>" + extra + "<defs><linearGradient id='" +
               id +
               "'><stop offset='0' stop-color='#0000ff'/>"
               "<stop offset='1' stop-color='#0000ff'/></linearGradient></defs>"
               "<rect width='8' height='8' " +
               paint + "/></svg>";
    };
    // UrlInAComment and UrlInText hold a url( that never closes, but not as a paint, so they must
    // not be refused. ClosedOnlyAfterTheAttribute does have a closing bracket, but in the next
    // attribute, so a search through the rest of the document would wrongly accept it.
    const struct {
        const char* name;
        std::string svg;
        bool renders;
    } rows[] = {
        {"Plain", drawing("g", "fill='url(#g)'"), true},
        {"SingleQuotedInside", drawing("g", "fill=\"url('#g')\""), true},
        {"DoubleQuotedInside", drawing("g", "fill='url(\"#g\")'"), true},
        {"InAStyle", drawing("g", "style=\"stroke:none;fill:url('#g');opacity:1\""), true},
        {"IdOfSeventyCharacters", drawing(longId, "fill='url(#" + longId + ")'"), true},
        {"UrlInAComment", drawing("g", "fill='url(#g)'", "<!-- fill='url(#g' -->"), true},
        {"UrlInText", drawing("g", "fill='url(#g)'", "<text>see url( here</text>"), true},
        {"Unterminated", drawing("g", "fill='url(#g'"), false},
        {"UnterminatedInAStyle", drawing("g", "style='fill:url(#g'"), false},
        {"ClosedOnlyAfterTheAttribute", drawing("g", "fill='url(#g' x=')'"), false},
    };
    for (const auto& row : rows) {
        CapturedStdout out;
        unsigned char* pixels = nullptr;
        SDL_Surface* surface = sdl::CreateSurfaceFromSVG(row.svg, &pixels);
        if (row.renders) {
            ASSERT_NE(surface, nullptr) << row.name;
            // Pixel (4, 4) of an 8-pixel-wide image with 4 bytes a pixel: (4 * 8 + 4) * 4 = byte
            // 144. Index 2 is blue and 3 is alpha.
            const unsigned char* centre = pixels + (4 * 8 + 4) * 4;
            EXPECT_EQ(centre[2], 255) << row.name;  // the gradient's blue, not the default black
            EXPECT_EQ(centre[3], 255) << row.name;
            // A document with text also says that its text is not drawn.
            const bool hasText = row.svg.find("<text>") != std::string::npos;
            // Compared whole, not searched, so any additional message fails the row.
            EXPECT_EQ(out.Text(),
                      hasText ? "CreateSurfaceFromSVG: the document's text is not drawn (no text support)\n" : "")
                << row.name;
        } else {
            EXPECT_EQ(surface, nullptr) << row.name;
            EXPECT_EQ(out.Text(), "CreateSurfaceFromSVG: refused an unterminated url( reference\n") << row.name;
        }
        // The caller frees the surface and the pixel buffer separately, the surface first because
        // it refers to the buffer. Both calls accept null, as in the refused rows.
        SDL_FreeSurface(surface);
        std::free(pixels);
    }
}

// A header that declares an absurd size makes the loader ask for more than the allocation
// ceiling: the load fails, logged, without the allocation.
TEST(BadSizes, DeclaredSizesBeyondTheCeilingFailCleanly)
{
    InstallAllocationLimit();
    padui_test::SdlSession session(SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    TempDir dir;
    std::string bmp = "BM";
    // Unsigned, because values above 0x7F do not fit a signed char in a braced list. The header
    // contains zero bytes, so it is appended by length; with "BM" and the 200 zeros the file is
    // only 2 + 36 + 200 = 238 bytes long.
    const unsigned char header[] = {0xba, 0, 0,    0,    0, 0, 0, 0, 0x7a, 0, 0, 0, 0x6c, 0, 0,    0, 0xff, 0xff,
                                    0,    0, 0xff, 0xff, 0, 0, 1, 0, 0x20, 0, 3, 0, 0,    0, 0x40, 0, 0,    0};
    bmp.append(reinterpret_cast<const char*>(header), sizeof(header));
    bmp.append(std::string(200, '\0'));
    padui_test::WriteFile(dir.File("huge.bmp"), bmp);
    BackendFixture fixture("SDL2", 16, 16);
    CapturedStdout out;
    std::unique_ptr<sdl::ITexture> texture(fixture.Renderer().CreateTextureFromFile(dir.File("huge.bmp")));
    EXPECT_NE(out.Text().find("Warning: refused an allocation of "), std::string::npos) << out.Text();
    // The failed load still returns a texture object, and its width of 0 is how a caller can tell.
    EXPECT_EQ(texture->GetRect().w, 0.0f);
}

}  // namespace

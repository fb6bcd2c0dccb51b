// SPDX-License-Identifier: Zlib
// Writes the seed corpora of the fuzz targets: small valid inputs of each kind, plus the
// shapes known to break such parsers (truncated headers, absurd sizes, malformed colour
// functions, huge coordinates with dash arrays, non-UTF-8 bytes).
//
//   padui-make-corpora OUTPUT_DIR

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Generates seed files for five kinds of input, each kind in its own subfolder of the output
// folder. main runs one writer per kind; they share no state, so their order does not matter. Most
// seeds are built in memory and handed to Write, while the image writer first lets the SDL
// libraries save two real pictures, then reads them back and alters copies. The font seeds are cut
// from the font named on the command line. File names are fixed and existing files are replaced,
// so another run overwrites its own seeds and leaves other files alone.
void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Returns the whole file unchanged, byte for byte. A file that cannot be opened gives an empty
// string, so callers must check the size before they edit at a fixed position.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Appends the value lowest byte first, as WAV stores numbers, whatever the byte order of the
// machine: 400 (0x190) becomes 90 01 00 00.
void Put32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

void Put16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

// Builds a WAV file with a 44-byte header. The header fields are taken from the arguments
// unchecked, and declaredData is independent of realFrames, so that a header can contradict the
// data behind it. They agree in Wav(2, 22050, 16, 400, 100): 100 frames of 2 channels at 2 bytes
// make 400.
std::string Wav(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint32_t declaredData,
                std::uint32_t realFrames)
{
    std::string out = "RIFF";
    // The 36 counts the header bytes after this field: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's own header. The sum wraps at 32 bits, so a declared 0xFFFFFFF0 gives 20
    // here.
    Put32(out, 36 + declaredData);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * bits / 8);
    // Integer division rounds down: 2 channels of 13 bits give 26 / 8 = 3 bytes per frame.
    Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(out, bits);
    out += "data";
    Put32(out, declaredData);
    // With zero channels the loop does not run and the file ends after its header. The cast keeps
    // the low 16 bits, so the ramp wraps: i = 66 gives 65802, stored as 266.
    for (std::uint32_t i = 0; i < realFrames * channels; ++i) {
        Put16(out, static_cast<std::uint16_t>(i * 997));
    }
    return out;
}

void SvgSeeds(const fs::path& dir)
{
    // In use-laughs the references multiply: c uses b three times and b uses a three times, so a
    // single element asks for nine rectangles. In use-loop and gradient-chain an element refers to
    // itself, which a reader must detect to finish.
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"rect",
         "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
         "<rect x='5' y='5' width='30' height='10' fill='#00ff00'/></svg>"},
        {"paths",
         "<svg width='64' height='64' viewBox='0 0 32 32'><g transform='rotate(30 16 16)'>"
         "<path d='M2 2 L30 2 Q30 30 2 30 Z' stroke='red' stroke-width='2' fill='none'/>"
         "<circle cx='16' cy='16' r='8' fill='url(#g)'/></g><defs><linearGradient id='g'>"
         "<stop offset='0' stop-color='blue'/><stop offset='1' stop-color='yellow'/>"
         "</linearGradient></defs></svg>"},
        {"truncated", "<svg width='40' height='20'><rect x='5' y='5' wid"},
        {"absurd-size", "<svg width='1e9' height='1e9'><rect width='10' height='10'/></svg>"},
        {"absurd-viewbox", "<svg viewBox='0 0 1e38 1e38'><rect width='1e38' height='1e38'/></svg>"},
        {"negative-size", "<svg width='-100' height='50'/>"},
        {"colour-unclosed", "<svg width='8' height='8'><rect width='8' height='8' fill='rgb(1,2'/></svg>"},
        {"colour-nested", "<svg width='8' height='8'><rect width='8' height='8' fill='rgb(((((((((1,2,3'/></svg>"},
        {"colour-huge",
         "<svg width='8' height='8'><rect width='8' height='8' "
         "fill='rgb(99999999999999999999,-1e308,50%)'/></svg>"},
        {"dash-huge",
         "<svg width='32' height='32'><path d='M0 0 L1e30 1e30 L-1e30 3e29' stroke='black' "
         "stroke-dasharray='0.0001 0.0001' stroke-width='3'/></svg>"},
        {"dash-many",
         "<svg width='32' height='32'><line x1='0' y1='0' x2='30000' y2='30000' stroke='red' "
         "stroke-dasharray='1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1'/></svg>"},
        {"not-svg", "<html><body>hello</body></html>"},
        {"non-utf8", std::string("<svg width='8' height='8'><text>\xff\xfe\xc3\x28\xa0\xa1</text></svg>")},
        {"empty", ""},
        {"style-rules",
         "<svg width='16' height='16' viewBox='0 0 16 16'><style>.a, rect.b#c {fill:#123456} * {color:red} "
         "@media x { .a {fill:blue} }</style><g color='#00f'><rect class='a b' id='c' width='8' height='8' "
         "style='stroke:currentColor'/></g></svg>"},
        {"style-unclosed", "<svg width='8' height='8'><style>.a{fill:red .b{{{}</style><rect class='a'/></svg>"},
        {"use-symbol",
         "<svg width='16' height='16'><symbol id='s' viewBox='0 0 2 2'><rect width='1' height='1'/></symbol>"
         "<use href='#s' x='2' y='2' width='8' height='8' transform='rotate(10)'/></svg>"},
        {"use-loop", "<svg width='8' height='8'><g id='a'><use href='#a'/></g></svg>"},
        {"use-laughs",
         "<svg width='8' height='8'><defs><rect id='a' width='1' height='1'/><g id='b'><use href='#a'/>"
         "<use href='#a'/><use href='#a'/></g><g id='c'><use href='#b'/><use href='#b'/><use href='#b'/></g>"
         "</defs><use href='#c'/></svg>"},
        {"gradient-chain",
         "<svg width='8' height='8'><linearGradient id='a' x2='0.5' spreadMethod='reflect'><stop/>"
         "<stop offset='1' stop-color='red'/></linearGradient><radialGradient id='b' href='#a'/>"
         "<linearGradient id='c' xlink:href='#c'/><rect width='8' height='8' fill='url(#b)'/></svg>"},
        {"arc-flags", "<svg width='16' height='16'><path d='M2 8a6 6 0 1012 0a6 6 0 10-12 0zm1.5.5.5.5'/></svg>"},
        {"aspect",
         "<svg width='16' height='8' viewBox='0 0 4 8' preserveAspectRatio='xMaxYMin slice'><rect "
         "width='4' height='8'/></svg>"},
    };
    for (const auto& seed : seeds) {
        Write(dir / (seed.first + ".svg"), seed.second);
    }
    // The 2000 groups are never closed, so the rectangle sits 2000 levels deep, which tests
    // recursion over the tree.
    std::string deep = "<svg width='16' height='16'>";
    for (int i = 0; i < 2000; ++i) {
        deep += "<g>";
    }
    Write(dir / "deep-groups.svg", deep + "<rect width='4' height='4'/></svg>");
}

void ImageSeeds(const fs::path& dir)
{
    // SDL's save functions do not create folders, and they run before the first Write here.
    fs::create_directories(dir);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 200, 30, 128));
    IMG_SavePNG(surface, (dir / "small.png").c_str());
    SDL_SaveBMP(surface, (dir / "small.bmp").c_str());
    SDL_FreeSurface(surface);
    const std::string png = Read(dir / "small.png");
    const std::string bmp = Read(dir / "small.bmp");
    // Byte 20 falls inside the PNG's first chunk, between the width (bytes 16 to 19) and the
    // height (20 to 23).
    Write(dir / "truncated-header.png", png.substr(0, 20));
    Write(dir / "truncated-data.png", png.substr(0, png.size() / 2));
    std::string hugePng = png;
    // The size test ensures that bytes 16 to 23 exist, since replace throws when its position lies
    // past the end. The explicit length 8 is needed because the literal starts with a zero byte,
    // where a plain conversion would stop.
    if (hugePng.size() > 24) {
        hugePng.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));  // 65536 x 65536
    }
    Write(dir / "absurd-size.png", hugePng);
    std::string hugeBmp = bmp;
    // BMP keeps width and height at bytes 18 to 25, lowest byte first, unlike PNG, so ff ff 00 00
    // reads as 65535.
    if (hugeBmp.size() > 26) {
        hugeBmp.replace(18, 8, std::string("\xff\xff\x00\x00\xff\xff\x00\x00", 8));
    }
    Write(dir / "absurd-size.bmp", hugeBmp);
    Write(dir / "text.png", "this is not an image");
    Write(dir / "empty.png", "");
}

// Derives the damaged fonts from the start of the given one. The cuts begin at 0, so a shorter or
// unreadable font gives shorter or empty seeds and no exception.
void FontSeeds(const fs::path& dir, const fs::path& font)
{
    const std::string bytes = Read(font);
    Write(dir / "arimo.ttf", bytes);
    Write(dir / "truncated-64k.ttf", bytes.substr(0, 65536));
    Write(dir / "header-only.ttf", bytes.substr(0, 256));
    std::string badTables = bytes.substr(0, 4096);
    // The table records follow a 12-byte header, 16 bytes each, with offset and length in the last
    // 8. At most 20 are changed, and the first bound stops before a record that the buffer does
    // not hold whole. Tags and checksums stay, so tables are still found by name but point to
    // offset 0xffffff00 with length 0x7fffffff.
    for (size_t i = 12; i + 16 <= badTables.size() && i < 12 + 16 * 20; i += 16) {
        badTables.replace(i + 8, 8, std::string("\xff\xff\xff\x00\x7f\xff\xff\xff", 8));  // offset, length
    }
    Write(dir / "absurd-tables.ttf", badTables);
    Write(dir / "garbage.ttf", "\x00\x01\x00\x00garbage garbage garbage");
    Write(dir / "empty.ttf", "");
}

void WavSeeds(const fs::path& dir)
{
    Write(dir / "small.wav", Wav(2, 22050, 16, 400, 100));
    Write(dir / "mono-8bit.wav", Wav(1, 8000, 8, 100, 100));
    // Thirty bytes end the file halfway through the byte rate, which occupies bytes 28 to 31.
    Write(dir / "truncated-header.wav", Wav(2, 22050, 16, 400, 100).substr(0, 30));
    Write(dir / "absurd-data-size.wav", Wav(2, 22050, 16, 0xFFFFFFF0u, 100));
    Write(dir / "zero-channels.wav", Wav(0, 22050, 16, 400, 100));
    Write(dir / "zero-rate.wav", Wav(2, 0, 16, 400, 100));
    Write(dir / "odd-bits.wav", Wav(2, 22050, 13, 400, 100));
    Write(dir / "not-wav.wav", "RIFF\x10\0\0\0AVI LIST");
    Write(dir / "empty.wav", "");
}

void FitTextSeeds(const fs::path& dir)
{
    // Two control bytes precede each text, read by the text fitting target. The first sets the
    // width as value * 2 - 20: 0x50 gives 140 and 0x0a gives 0. In the second, 0x01 asks for the
    // ellipsis, 0x03 adds the toolkit's text path and 0x07 also draws. The explicit length 2 keeps
    // a zero control byte, and some literals are split so that a following letter such as e is not
    // read as part of the hex escape.
    const std::vector<std::pair<std::string, std::string>> seeds = {
        {"ascii", std::string("\x50\x01", 2) + "Hello World, a longer line of text"},
        {"utf8", std::string("\x30\x00", 2) + "Gr\xC3\xBC\xC3\x9F"
                                              "e \xE2\x82\xAC \xF0\x9F\x98\x80 K\xC3\xB6ln"},
        {"invalid-utf8", std::string("\x40\x01", 2) + "\xff\xfe\xc3\x28\xa0\xa1\xe2\x28\xa1\xf0\x90\x28"},
        {"lone-continuations", std::string("\x20\x01", 2) + "\x80\x80\x80"
                                                            "abc\xbf\xbf"},
        {"zero-width", std::string("\x0a\x01", 2) + "abc"},
        {"nul-inside", std::string("\x40\x00", 2) + std::string("ab\0cd", 5)},
        // The toolkit's text path (second byte bit 1), drawn too (bit 2).
        {"mixed-scripts", std::string("\x40\x07", 2) +
                              "Play \xE9\x81\x8A\xE3\x81\xB6 \xD8\xA7\xD9\x84\xD8\xB9\xD8\xA8 12 "
                              "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D now"},
        {"emoji-joined", std::string("\x20\x07", 2) + "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D"
                                                      "\xF0\x9F\x91\xA7 \xF0\x9F\x87\xAF\xF0\x9F\x87\xB5"},
        {"marks-and-virama", std::string("\x18\x03", 2) + "e\xCC\x81\xCC\x81 \xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB7 "
                                                          "\xE0\xB8\x81\xE0\xB8\xB5\xE0\xB9\x88"},
        {"rtl-invalid-utf8", std::string("\x30\x07", 2) + "\xD7\xA9\xff\xD7\x9C\xe2\x28\xD8\xA8\xf0\x90\x28"
                                                          "\xE2\x80\x8F\xE2\x80\xAE"},
    };
    for (const auto& seed : seeds) {
        Write(dir / seed.first, seed.second);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Both arguments are required; the count of 3 includes the program's name.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR FONT_FILE\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    SvgSeeds(out / "svg");
    ImageSeeds(out / "image");
    FontSeeds(out / "font", argv[2]);
    WavSeeds(out / "wav");
    FitTextSeeds(out / "fit_text");
    return 0;
}

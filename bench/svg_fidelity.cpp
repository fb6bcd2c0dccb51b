// SPDX-License-Identifier: Zlib
// Compares icons drawn by the toolkit's SVG path with reference pictures of the same icons.
//
//   bench_svg_fidelity compare <list> <failures-dir>
//       each line of <list>: theme TAB svg-file TAB reference-png (64 x 64)
//       prints per theme and in all: svg fidelity: N of M faithful (P %), the time spent
//       drawing, and writes side-by-side pictures (ours | reference) of the first failures.
//   bench_svg_fidelity all <list>
//       each line: theme TAB svg-file; draws every one and says how many were refused.
//   bench_svg_fidelity time <list> <rounds>
//       each line: theme TAB svg-file; draws the whole list <rounds> times with the
//       preparation step and as many without it, alternating (the order swapped every round),
//       all in memory, and prints the median times and the median of the rounds' ratios.
//   bench_svg_fidelity draw <list> [raw]
//       draws the whole list once, without the preparation step when `raw` is given: one
//       side of a whole-process comparison.
//   bench_svg_fidelity calibrate <list>
//       each line: theme TAB reference-64-png TAB reference-256-png
//       prints the score of the reference against its own 256 px drawing scaled down (its
//       antialiasing differences, which must pass) and against itself shifted by 2 pixels
//       (which must fail), for choosing and checking the tolerance.
//
// The score of a pair is the mean premultiplied RGBA difference over the pixels that either
// picture covers, as a fraction of full intensity: a measure of how far the ink differs,
// independent of how much ink an icon has.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "render/svg/svg_preparation.h"
#include "render/svg/svg_surface.h"

namespace {

constexpr int kSide = 64;
// Calibrated with `calibrate` on 300 icons of the seeded sample: the reference against its own
// 256 px drawing scaled down scores at most 0.023, against itself moved 2 pixels at least 0.042.
constexpr double kTolerance = 0.03;
constexpr int kMaxFailurePictures = 60;

// Premultiplied RGBA, kSide x kSide, 4 floats a pixel in 0..1.
using Picture = std::vector<float>;

Picture FromStraightRgba(const unsigned char* rgba, int width, int height, int pitch)
{
    Picture picture(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgba + y * pitch + x * 4;
            const float alpha = p[3] / 255.0f;
            float* out = &picture[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                out[c] = p[c] / 255.0f * alpha;
            }
            out[3] = alpha;
        }
    }
    return picture;
}

bool LoadPng(const std::string& path, Picture& picture, int& side)
{
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr || rgba->w != rgba->h) {
        SDL_FreeSurface(rgba);
        return false;
    }
    side = rgba->w;
    picture = FromStraightRgba(static_cast<const unsigned char*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_FreeSurface(rgba);
    return true;
}

// Box filter from side x side down to kSide x kSide (side a multiple of kSide).
Picture Downscale(const Picture& big, int side)
{
    const int factor = side / kSide;
    Picture small(kSide * kSide * 4, 0.0f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            for (int c = 0; c < 4; ++c) {
                small[((y / factor) * kSide + x / factor) * 4 + c] +=
                    big[(static_cast<size_t>(y) * side + x) * 4 + c] / static_cast<float>(factor * factor);
            }
        }
    }
    return small;
}

Picture Shifted(const Picture& picture, int dx, int dy)
{
    Picture out(picture.size(), 0.0f);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int sx = x - dx;
            const int sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < kSide && sy < kSide) {
                std::copy_n(&picture[(sy * kSide + sx) * 4], 4, &out[(y * kSide + x) * 4]);
            }
        }
    }
    return out;
}

double Score(const Picture& a, const Picture& b)
{
    double difference = 0.0;
    double covered = 0.0;
    for (size_t i = 0; i < a.size(); i += 4) {
        float largest = 0.0f;
        for (size_t c = 0; c < 4; ++c) {
            largest = std::max(largest, std::fabs(a[i + c] - b[i + c]));
        }
        difference += largest;
        covered += std::max(a[i + 3], b[i + 3]);
    }
    return covered > 0.0 ? difference / covered : 0.0;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The time the preparation step alone takes on the document (its share of the drawing).
double PreparationSeconds(const std::string& svg)
{
    sdl::SvgRasterOptions options;
    options.width = kSide;
    options.height = kSide;
    std::string prepared;
    std::string refusal;
    const auto start = std::chrono::steady_clock::now();
    sdl::PrepareSvg(svg, options, prepared, refusal);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Ours, or an empty picture when the toolkit refused the icon.
Picture DrawOurs(const std::string& svg, double& seconds, bool prepare = true)
{
    sdl::SvgRasterOptions options;
    options.width = kSide;
    options.height = kSide;
    options.prepare = prepare;
    unsigned char* pixels = nullptr;
    const auto start = std::chrono::steady_clock::now();
    SDL_Surface* surface = sdl::CreateSurfaceFromSVG(svg, options, &pixels);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Picture picture;
    if (surface != nullptr && surface->w == kSide && surface->h == kSide) {
        picture = FromStraightRgba(pixels, kSide, kSide, surface->pitch);
    }
    SDL_FreeSurface(surface);
    std::free(pixels);
    return picture;
}

void SaveSideBySide(const Picture& ours, const Picture& reference, const std::string& path)
{
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kSide * 2 + 4, kSide, 32, SDL_PIXELFORMAT_ABGR8888);
    if (out == nullptr) {
        return;
    }
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 255));
    auto* bytes = static_cast<unsigned char*>(out->pixels);
    for (int half = 0; half < 2; ++half) {
        const Picture& picture = half == 0 ? ours : reference;
        for (int y = 0; y < kSide && !picture.empty(); ++y) {
            for (int x = 0; x < kSide; ++x) {
                const float* p = &picture[(y * kSide + x) * 4];
                unsigned char* o = bytes + y * out->pitch + (x + half * (kSide + 4)) * 4;
                for (int c = 0; c < 3; ++c) {
                    o[c] = static_cast<unsigned char>(std::lround((p[c] + (1.0f - p[3])) * 255.0f));  // over white
                }
            }
        }
    }
    IMG_SavePNG(out, path.c_str());
    SDL_FreeSurface(out);
}

std::vector<std::vector<std::string>> ReadList(const std::string& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() == 3) {
            rows.push_back(fields);
        }
    }
    return rows;
}

void PrintFigure(const std::string& label, int faithful, int total)
{
    std::printf("svg fidelity%s: %d of %d faithful (%.1f %%)\n", label.c_str(), faithful, total,
                total > 0 ? 100.0 * faithful / total : 0.0);
}

int Compare(const std::string& listPath, const std::string& failureDir)
{
    std::map<std::string, std::pair<int, int>> themes;  // faithful, total
    int faithful = 0;
    int total = 0;
    int pictures = 0;
    double seconds = 0.0;
    double preparing = 0.0;
    std::ofstream failures(failureDir + "/failures.tsv");
    for (const auto& row : ReadList(listPath)) {
        Picture reference;
        int side = 0;
        if (!LoadPng(row[2], reference, side) || side != kSide) {
            continue;  // the reference renderer could not draw it either: not counted
        }
        const std::string svg = ReadFile(row[1]);
        const Picture ours = DrawOurs(svg, seconds);
        preparing += PreparationSeconds(svg);
        const double score = ours.empty() ? 1.0 : Score(ours, reference);
        const bool pass = score <= kTolerance;
        ++total;
        ++themes[row[0]].second;
        if (pass) {
            ++faithful;
            ++themes[row[0]].first;
            continue;
        }
        failures << row[0] << '\t' << score << '\t' << row[1] << '\n';
        if (pictures < kMaxFailurePictures) {
            SaveSideBySide(ours, reference, failureDir + "/" + std::to_string(pictures++) + ".png");
        }
    }
    for (const auto& [theme, counts] : themes) {
        PrintFigure(" " + theme, counts.first, counts.second);
    }
    PrintFigure("", faithful, total);
    std::printf("svg draw time: %.0f ms for %d icons at %d x %d, of which the preparation step %.0f ms\n",
                seconds * 1000.0, total, kSide, kSide, preparing * 1000.0);
    return 0;
}

// The svg files of a list whose lines are theme TAB svg-file.
std::vector<std::string> ReadPaths(const std::string& listPath)
{
    std::vector<std::string> paths;
    std::ifstream in(listPath);
    for (std::string line; std::getline(in, line);) {
        paths.push_back(line.substr(line.find('\t') + 1));
    }
    return paths;
}

// Every icon of the list, drawn at 64 x 64: how many the toolkit refused.
int DrawAll(const std::string& listPath)
{
    int drawn = 0;
    int refused = 0;
    for (const std::string& path : ReadPaths(listPath)) {
        double seconds = 0.0;
        if (DrawOurs(ReadFile(path), seconds).empty()) {
            ++refused;
            std::printf("refused: %s\n", path.c_str());
        }
        ++drawn;
    }
    std::printf("svg all icons: %d drawn, %d refused\n", drawn - refused, refused);
    return refused == 0 ? 0 : 1;
}

// Seconds to draw every document once, with or without the preparation step.
double DrawEvery(const std::vector<std::string>& documents, bool prepare)
{
    double seconds = 0.0;
    for (const std::string& svg : documents) {
        DrawOurs(svg, seconds, prepare);
    }
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The sample drawn with and without the preparation step in turn, in one process: what the
// step adds to the drawing, with the machine's drift shared by both sides of each round.
int TimeBoth(const std::string& listPath, int rounds)
{
    std::vector<std::string> documents;
    for (const std::string& path : ReadPaths(listPath)) {
        documents.push_back(ReadFile(path));
    }
    DrawEvery(documents, true);  // warm-up: caches and allocator
    std::vector<double> prepared;
    std::vector<double> raw;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const bool preparedFirst = round % 2 == 0;
        const double first = DrawEvery(documents, preparedFirst);
        const double second = DrawEvery(documents, !preparedFirst);
        prepared.push_back(preparedFirst ? first : second);
        raw.push_back(preparedFirst ? second : first);
        ratios.push_back(prepared.back() / raw.back());
        std::printf("round %d: with the step %.0f ms, without %.0f ms, ratio %.3f\n", round + 1,
                    prepared.back() * 1000.0, raw.back() * 1000.0, ratios.back());
    }
    std::printf(
        "svg draw time, %zu icons at %d x %d, median of %d alternating rounds: with the preparation step "
        "%.0f ms, without %.0f ms, ratio %.3f (rounds %.3f to %.3f)\n",
        documents.size(), kSide, kSide, rounds, Median(prepared) * 1000.0, Median(raw) * 1000.0, Median(ratios),
        *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}

// One side of a whole-process comparison: the list drawn once.
int DrawOnce(const std::string& listPath, bool prepare)
{
    double seconds = 0.0;
    int drawn = 0;
    for (const std::string& path : ReadPaths(listPath)) {
        DrawOurs(ReadFile(path), seconds, prepare);
        ++drawn;
    }
    std::printf("svg draw %s: %d icons in %.0f ms\n", prepare ? "prepared" : "raw", drawn, seconds * 1000.0);
    return 0;
}

int Calibrate(const std::string& listPath)
{
    std::vector<double> own;
    std::vector<double> shifted;
    for (const auto& row : ReadList(listPath)) {
        Picture small;
        Picture big;
        int smallSide = 0;
        int bigSide = 0;
        if (!LoadPng(row[1], small, smallSide) || !LoadPng(row[2], big, bigSide) || smallSide != kSide ||
            bigSide % kSide != 0) {
            continue;
        }
        own.push_back(Score(small, Downscale(big, bigSide)));
        shifted.push_back(Score(small, Shifted(small, 2, 0)));
    }
    if (own.empty()) {
        std::printf("calibrate: no pairs\n");
        return 1;
    }
    std::sort(own.begin(), own.end());
    std::sort(shifted.begin(), shifted.end());
    const auto at = [](const std::vector<double>& v, double q) { return v[static_cast<size_t>(q * (v.size() - 1))]; };
    std::printf("calibrate: %zu icons\n", own.size());
    std::printf("  own antialiasing (64 vs 256 scaled down): median %.4f, 99th %.4f, max %.4f\n", at(own, 0.5),
                at(own, 0.99), own.back());
    std::printf("  2-pixel shift: min %.4f, 1st %.4f, median %.4f\n", shifted.front(), at(shifted, 0.01),
                at(shifted, 0.5));
    const auto passing = std::count_if(own.begin(), own.end(), [](double s) { return s <= kTolerance; });
    const auto failing = std::count_if(shifted.begin(), shifted.end(), [](double s) { return s > kTolerance; });
    std::printf("  tolerance %.3f: own antialiasing passes %ld of %zu, 2-pixel shift fails %ld of %zu\n", kTolerance,
                static_cast<long>(passing), own.size(), static_cast<long>(failing), shifted.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "compare" && argc == 4) {
        return Compare(argv[2], argv[3]);
    }
    if (mode == "all" && argc == 3) {
        return DrawAll(argv[2]);
    }
    if (mode == "calibrate" && argc == 3) {
        return Calibrate(argv[2]);
    }
    if (mode == "time" && argc == 4 && std::atoi(argv[3]) > 0) {
        return TimeBoth(argv[2], std::atoi(argv[3]));
    }
    if (mode == "draw" && (argc == 3 || (argc == 4 && std::string(argv[3]) == "raw"))) {
        return DrawOnce(argv[2], argc == 3);
    }
    std::fprintf(stderr,
                 "usage: %s compare <list> <failures-dir> | all <list> | calibrate <list> | time <list> <rounds> | "
                 "draw <list> [raw]\n",
                 argv[0]);
    return 2;
}

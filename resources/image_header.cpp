// SPDX-License-Identifier: Zlib
#include "resources/image_header.h"

#include "resources/image_format_readers.h"

namespace sdl {

namespace {

// The first reader that recognises the bytes, as the decoder takes the first format that does.
const ImageFormatReader* ReaderFor(const ImageBytes& bytes)
{
    for (const ImageFormatReader& reader : ImageFormatReaders()) {
        if (reader.recognises(bytes)) {
            // The pointer outlives the call because the list of readers is a static that is never
            // changed.
            return &reader;
        }
    }
    return nullptr;
}

}  // namespace

bool ImageSizeFits(std::int64_t width, std::int64_t height)
{
    // A side of none or less is no picture: the decoder refuses it without allocating one.
    if (width <= 0 || height <= 0) {
        return true;
    }
    // The sides are tested first, so the product is at most 2^28 and cannot overflow. 16384 x 4096
    // is exactly 2^26 and fits; 16384 x 4097 does not.
    return width <= kMaxImageSide && height <= kMaxImageSide && width * height <= kMaxImagePixels;
}

bool DeclaredImageSize(const unsigned char* bytes, std::size_t size, std::int64_t& width, std::int64_t& height)
{
    // With an empty name IsTga finds no extension, so a TGA file is not recognised as one here.
    const ImageBytes file{bytes, size, std::string()};
    const ImageFormatReader* reader = ReaderFor(file);
    DeclaredPictureSize declared;
    // On failure the caller's width and height stay untouched. Success says nothing about the
    // limits or `unsafe`: an XCF file's size is reported here although RefusedImageSize turns the
    // file down.
    if (reader == nullptr || reader->read(file, declared) != HeaderReading::Declared) {
        return false;
    }
    width = declared.width;
    height = declared.height;
    return true;
}

std::string RefusedImageSize(const unsigned char* bytes, std::size_t size, const std::string& fileName)
{
    const ImageBytes file{bytes, size, fileName};
    const ImageFormatReader* reader = ReaderFor(file);
    if (reader == nullptr) {
        return std::string();
    }
    DeclaredPictureSize declared;
    switch (reader->read(file, declared)) {
    case HeaderReading::CutShort:
        return std::string();
    case HeaderReading::Unbounded:
        return std::string("the size of this ") + reader->name +
               " picture cannot be known before it is decoded, so it is not decoded";
    case HeaderReading::Declared:
        break;
    }
    // `unsafe` matters only once the size fits; an oversized file is refused for its size.
    if (ImageSizeFits(declared.width, declared.height)) {
        return declared.unsafe == nullptr
                   ? std::string()
                   : std::string("the ") + reader->name + " picture cannot be decoded safely: " + declared.unsafe;
    }
    // Where a reader uses Consider, a refused size displaces a fitting one, so 20000 x 1 is named
    // here rather than 8000 x 8000.
    return "the declared size " + std::to_string(declared.width) + " x " + std::to_string(declared.height) +
           " is too large (at most " + std::to_string(kMaxImageSide) + " a side and " +
           std::to_string(kMaxImagePixels) + " pixels)";
}

}  // namespace sdl

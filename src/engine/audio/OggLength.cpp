/*
 * Finds how long an Ogg Vorbis sound lasts without decoding it, by stepping through its pages. The
 * first page gives the sample rate, and the one flagged as last gives the total number of samples;
 * the length is the second divided by the first. The file is read whole, and TakePage cuts one
 * page at a time off the front of a view of it.
 */
#include "engine/audio/OggLength.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/core.h>

namespace engine {
namespace {

// Places in a page's header, in bytes. The sizes of its segments follow, and then the segments.
constexpr std::size_t kFlagsAt = 5;
constexpr std::size_t kSamplesSoFarAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kHeaderSize = 27;
constexpr unsigned kLastPageFlag = 4;
// A place in the first page's body.
constexpr std::size_t kSampleRateAt = 12;

struct Page {
    std::string_view body;
    std::uint64_t samplesSoFar;
    bool last;
};

/// Little-endian; bytes past the end count as zeros.
std::uint64_t NumberAt(std::string_view bytes, std::size_t place, std::size_t size = 1) {
    std::uint64_t number = 0;
    for (std::size_t index = 0; index < size && place + index < bytes.size(); ++index) {
        // The cast keeps bytes above 127 from turning negative. The bytes 0x44 0xAC give 68 + 172
        // * 256 = 44100.
        number |= std::uint64_t{static_cast<unsigned char>(bytes[place + index])} << 8 * index;
    }
    return number;
}

std::optional<Page> TakePage(std::string_view& bytes) {
    const std::size_t bodyAt = kHeaderSize + NumberAt(bytes, kSegmentCountAt);
    std::size_t bodySize = 0;
    for (std::size_t place = kHeaderSize; place < bodyAt; ++place) {
        // Each size is one byte, and the body is as long as their sum: 255, 255 and 10 make 520
        // bytes.
        bodySize += NumberAt(bytes, place);
    }
    // A header that is cut short fails here too, since bodyAt is at least 27.
    if (!bytes.starts_with("OggS") || bytes.size() < bodyAt + bodySize) {
        return std::nullopt;
    }
    const Page page{bytes.substr(bodyAt, bodySize), NumberAt(bytes, kSamplesSoFarAt, 8),
                    (NumberAt(bytes, kFlagsAt) & kLastPageFlag) != 0};
    bytes.remove_prefix(bodyAt + bodySize);
    return page;
}

}  // namespace

float OggLength(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(fmt::format("the sound {} is missing", file.string()));
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    // The pages hold views into this string, so it has to outlive them.
    const std::string whole = contents.str();
    std::string_view bytes = whole;

    std::optional<Page> page = TakePage(bytes);
    const std::uint64_t sampleRate =
        page && page->body.starts_with("\1vorbis") ? NumberAt(page->body, kSampleRateAt, 4) : 0;
    while (page && !page->last) {
        // Running out of data gives no page, which ends the loop and leads to the error below.
        page = TakePage(bytes);
    }
    if (!page || sampleRate == 0) {
        throw std::runtime_error(fmt::format("the sound {} is not a whole Ogg Vorbis file", file.string()));
    }
    return static_cast<float>(page->samplesSoFar) / static_cast<float>(sampleRate);
}

}  // namespace engine

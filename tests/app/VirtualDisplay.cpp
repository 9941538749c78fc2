/*
 * Runs a headless X server for the tests, gives it input through xdotool and finds colours in its
 * framebuffer. The constructor waits for the server to report its display number, which Do passes
 * on to xdotool and variable() offers to other programs. Find reads the file that the server keeps
 * in the temporary folder.
 */
#include "app/VirtualDisplay.h"

#include <cstring>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

namespace engine {

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _folder.path(), "-screen",
               "0", fmt::format("{}x{}x24", kSize.x, kSize.y)}) {
    // The server prints its display number and then a newline, so the newline shows that the
    // number is complete before it is parsed.
    if (!Eventually([this] { return _server.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + _server.errors());
    }
    _variable = fmt::format("DISPLAY=:{}", std::stoi(_server.output()));
}

void VirtualDisplay::Do(const std::string& commands) const {
    std::istringstream words("xdotool " + commands);
    Process tool({std::istream_iterator<std::string>(words), {}}, {_variable});
    if (tool.Wait() != 0) {
        throw std::runtime_error(fmt::format("xdotool {} failed: {}", commands, tool.errors()));
    }
}

std::optional<Vector2> VirtualDisplay::Find(std::uint32_t rgb) const {
    // The server keeps its screen in this file: a header, and at the end a word for each pixel.
    const std::string dump = _folder.Read("Xvfb_screen0");
    std::vector<std::uint32_t> pixels(kSize.x * kSize.y);
    const std::size_t bytes = std::span(pixels).size_bytes();
    // Copying the tail avoids parsing the header. With a dump shorter than the pixels the
    // subtraction wraps, and at() throws instead of reading outside the string.
    std::memcpy(pixels.data(), &dump.at(dump.size() - bytes), bytes);

    Vector2 sum;
    float count = 0;
    for (int index = 0; index < std::ssize(pixels); ++index) {
        // The mask drops the top byte, which holds no colour at a depth of 24 bits.
        if ((pixels[index] & 0xFFFFFF) == rgb) {
            // Rows follow one another: index 725 is column 5 of row 2, as 725 = 2 * 360 + 5.
            sum += Vector2(Vector2Int(index % kSize.x, index / kSize.x));
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace engine

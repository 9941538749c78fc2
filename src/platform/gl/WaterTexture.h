#pragma once

namespace engine {

/// The tiling texture of the sea floor: caustic web in red, soft noise in green, ripples in blue and grains
/// in alpha.
class WaterTexture {
public:
    WaterTexture();
    WaterTexture(const WaterTexture&) = delete;
    WaterTexture& operator=(const WaterTexture&) = delete;
    ~WaterTexture();

    void Bind() const;

private:
    unsigned _texture = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "engine/core/Ref.h"

namespace engine {

enum class Sampling { Smooth, Nearest };

/// A picture on the graphics card. It keeps no pixels, only the way to get them: they are fetched when it is
/// first bound, and again after the drawing context was lost.
class Texture {
public:
    using Source = std::function<std::optional<Image>()>;

    /// Without a source the texture starts out clear.
    Texture(int pixelWidth, int pixelHeight, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// In points.
    Size size() const;
    void setSampling(Sampling sampling);

    // The renderer's side.

    /// Makes this the current texture, and answers its name in the drawing context.
    unsigned bind();
    /// Writes `patch` with its top left at (x, y). The source must answer the change from now on.
    void update(int x, int y, const Image& patch);
    void setSource(Source source) { source_ = std::move(source); }

private:
    bool isUploaded() const;
    void upload();

    int pixelWidth_;
    int pixelHeight_;
    Source source_;
    Sampling sampling_ = Sampling::Smooth;
    bool samplingApplied_ = false;
    unsigned name_ = 0;
    int context_ = 0;
};

}  // namespace engine

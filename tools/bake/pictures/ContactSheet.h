#pragma once

#include <string>
#include <vector>

#include "engine/core/Image.h"

namespace bake {

/// Pictures laid out in rows like words on a page, each over its name and size, for a person to judge.
class ContactSheet {
public:
    explicit ContactSheet(double zoom) : zoom_(zoom) {}

    void add(const std::string& name, engine::Image image);

    /// The page as a PNG file, on a ground of this CSS colour.
    std::string png(const std::string& ground) const;

private:
    struct Exhibit {
        std::string caption;
        engine::Image image;
        double scale;
        int x;
        int y;
    };

    double zoom_;
    std::vector<Exhibit> exhibits_;
    int rowEnd_ = 0;
    int rowTop_ = 0;
    int bottom_ = 0;
};

}  // namespace bake

#pragma once

#include <string_view>

namespace lagoon {

/// Gets the text of a ShareEditLayer.
class ShareEditLayerDelegate {
public:
    virtual void shareEditLayerDidEditEnd(std::string_view text) = 0;
    virtual void shareEditLayerDidEditBegin(std::string_view /*text*/) {}

protected:
    ~ShareEditLayerDelegate() = default;
};

}  // namespace lagoon

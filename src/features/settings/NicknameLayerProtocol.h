#pragma once

namespace lagoon {

/// Hears when the nickname dialog starts and stops being edited.
class NicknameLayerProtocol {
public:
    virtual void nicknameLayerDidBegin() {}
    virtual void nicknameLayerDidEnd(bool /*changed*/) {}

protected:
    ~NicknameLayerProtocol() = default;
};

}  // namespace lagoon

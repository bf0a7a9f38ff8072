#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// What is known of a newer version of the game. What is set here is never saved, since a stored
/// forced update would outlive the upgrade it asks for.
class DataClassVersionUpdate {
public:
    void load(const Dictionary& section) { setVersionUpdateData(section); }
    Dictionary wrapData() const { return data_.deepCopy(); }

    Dictionary getVersionUpdateData() const { return wrapData(); }
    void setVersionUpdateData(const Dictionary& data) { data_ = data ? data : Dictionary(); }

private:
    Dictionary data_;
};

}  // namespace lagoon

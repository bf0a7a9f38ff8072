#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The player's props and cards: what is owned, what is in use, and what is new in the bag.
/// The dictionaries it hands out are the stored ones, keyed by item code; a change to them is saved.
class DataClassProp {
public:
    void load(const Dictionary& section);
    Dictionary wrapPropInfo() const;

    // Owned props, not yet used.
    Dictionary getUnactivatedInfo() const { return unactivated_; }
    int countForDeactivatedProp(int code) const;
    /// `delta` may be negative; the stock never falls below 0.
    void addPropsWithType(int code, int delta);
    /// Whether `count` are owned; takes them out too if `apply` is set.
    bool removePropsWithType(int code, int count, bool apply);
    /// Notes the present stock in `unactivatedCopy`.
    void copy();

    // Props in use, as the prop controller keeps them. Storing none removes the key.
    Dictionary getUsePropsData() const { return activated_; }
    void setUsePropDataWithKey(const Value& value, std::string_view key);
    Dictionary getUsePropsCacheData() const { return cached_; }
    void setUsePropCacheDataWithKey(const Value& value, std::string_view key);

    /// Moves the whole stock of a prop into use; answers whether any is in use afterwards.
    bool activateProp(int code);
    bool updateProp(int code, int used);
    void removeProp(int code);
    Dictionary propInfoActivated(int /*code*/) const { return activated_; }
    int propCountActivated(int code) const;
    int propCountUnactivated(int code) const;
    static std::string keyWithType(int code);

    // Cards. Adding and removing save the game at once.
    /// The normal cards by code; none before the first one.
    Dictionary getCardInfo() const;
    int cardCount(int code) const;
    int cardCountForNormal() const;
    int cardCountForSpecial() const;
    void addCard(int code);
    void removeCard(int code);
    void removeAllCards(int code);
    void addCardInTemp(int code, int count);
    void removeTempCard(int code);
    /// Takes one temporary card and answers its code, or -1. The caller saves.
    int getATempCard();

    /// The stock as it was when the bag last looked, for its "new" marks.
    Dictionary unactivatedCopy;
    /// Props gained since the bag was last opened, in all and by code.
    int propNewAdd = 0;
    Dictionary propNewAddInfo;

private:
    Dictionary unactivated_;
    Dictionary activated_;
    Dictionary cached_;
    Dictionary cards_;
};

}  // namespace lagoon

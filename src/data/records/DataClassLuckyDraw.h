#pragma once

#include "data/records/BoxInfo.h"

namespace lagoon {

/// The player's lucky boxes, how far each has been drawn, and the prizes won but not yet handed over.
/// An operation on a box that does not exist does nothing, or answers none.
class DataClassLuckyDraw {
public:
    void load(const Dictionary& section);
    Dictionary wrapLuckyDrawInfo() const { return drawInfo_; }

    /// A box in its stored form, and back.
    static Dictionary boxInfo(const BoxInfo& box);
    static BoxInfo boxInfo(const Dictionary& stored);
    /// 4 (the wheel) in 67 draws of 100, else 3 (the lottery).
    static int randomBoxType();

    // Boxes dropped in battle, by unique code.
    int addGoldenBox(Vec2 position, int type);
    void removeGoldenBox(int code);
    /// The stored box itself.
    Dictionary getGoldenBoxInfo(int code) const;
    Array getAllGoldenBoxInfo() const;
    Dictionary getBoxInfoReference(int type) const;
    int getBoxTypeFromUniqueCode(int code) const;
    /// Drawn at the first asking and kept; 0 without such a box.
    int getGoldenBoxType(int code);
    void useVIPRight(int code);
    bool isVIPRightUsed(int code) const;
    void addGoldenBoxDrawCountAndRound(int code, int count, int round);
    void markGoldenBoxOpenning(int code, bool isOpening);
    Array getGoldenBoxCurrentItems(int code) const;
    void setGoldenBoxCurrentItems(int code, const Array& items);

    /// Prizes already won from golden box `code` or, if `golden` is false, from the level-up box.
    void addReceivedItem(int code, bool golden, const Dictionary& item);
    Array getAllReceivedItem(int code, bool golden) const;

    /// A copy of the level-up box, which is made first if there is none.
    Dictionary getLevelupBoxInfo();
    void setLevelupBoxInfo(const Dictionary& box);
    void markLevelupBoxOpenning(bool isOpening);
    void addLevelupBoxDrawCount(int count, int round);
    Array getLevelupBoxCurrentItems() const;
    void setLevelupBoxCurrentItems(const Array& items);
    void addLevelupBox(int level);
    void removeLevelupBox();

    int getTodayOpenBoxCount() const;
    void addTodayOpenBoxCount();
    bool isCloseWithoutConfirm() const;
    void setCloseWithoutConfirm(bool skip);
    bool isLoseVIPRightWithoutConfirm() const;
    void setLoseVIPRightWithoutConfirm(bool skip);

    // The holder keeps prizes safe from the draw until they are shown. The getters answer copies.
    void addRewardsIntoHolder(int code, int count);
    /// Item code to count.
    Dictionary getRewardsInHolder() const;
    /// Each coin prize, in the order of winning.
    Array getRewardsCoinsArray() const;
    void cleanRewardInHodler();

    // Draws bought with money or an advert wait here from the moment they are paid until their prize is in
    // the holder, so that neither a closed panel nor a game that dies in the middle of a draw loses one. A
    // draw starts in the pool, which any box may spend; the panel that asked for it claims it for its own
    // box. A removed box gives its unspent draws back to the pool.
    void addPaidDraw();
    /// Moves a draw from the pool to box `code` (-1 for the level-up box). False if none waits.
    bool claimPaidDraw(int code);
    /// What box `code` may spend: its own and the pool's.
    int getPaidDraws(int code) const;
    /// Spends one, the box's own before the pool's. False if none was there.
    bool takePaidDraw(int code);

    // Wheel spins bought with an advert, kept the same way until their badge is granted.
    void addPaidSpin();
    int getPaidSpins() const;
    bool takePaidSpin();

private:
    Dictionary levelupBox() const;
    Dictionary ensureLevelupBox();
    Dictionary boxOf(int code) const;
    void returnPaidDraws(const Dictionary& box);

    Dictionary drawInfo_;
};

}  // namespace lagoon

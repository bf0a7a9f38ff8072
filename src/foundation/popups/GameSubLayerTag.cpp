/*
 * Gives each pop-up number the fixed label that its analytics events carry, looked up by position
 * in a table.
 */
#include "foundation/popups/GameSubLayerTag.h"

#include <array>

namespace lagoon {
namespace {

// clang-format off
constexpr std::array<std::string_view, 55> kLabels{
    /*  1 */ "背包", "成就", "徽章典当", "徽章收集", "深海淘金",
    /*  6 */ "消息", "工会", "挑战赛排行榜", "排行榜", "水族馆",
    /* 11 */ "强化系统", "游戏大厅", "分享", "积分墙", "反馈",
    /* 16 */ "邀请", "设置", "徽章变身", "徽章兑换", "购买金币",
    /* 21 */ "道具", "购买金币", "道具", "VIP系统", "深海淘金",
    /* 26 */ "交叉推广", "登录抽奖", "按钮团", "教学", "下载HD",
    /* 31 */ "分享", "对战排行榜", "对战查看奖励", "最强王者", "lastRank",
    /* 36 */ "buildingMenu", "强化系统", "徽章收集", "炮筒冷却系统", "领取奖励",
    /* 41 */ "特殊礼品", "在线奖励", "对战日志", "最强王者教学", "关于",
    /* 46 */ "更多游戏", "飞信排行榜", "飞信每日排行", "飞信注销", "场景切换",
    /* 51 */ "好友对战馆", "每日任务", "新武器", "新武器购买", "糖果跑教学",
};
// clang-format on

}  // namespace

// Numbers start at 1 and the table at 0, so Reinforce (11) reads kLabels[10], while None (0) gets
// the fallback. Some labels repeat: Purchase and PurchaseShortcut cannot be told apart by theirs.
std::string_view sublayerLabel(GameSubLayerTag tag) {
    const int number = toInt(tag);
    if (number < 1 || number > std::ssize(kLabels)) return "unknown_sublayer_label";
    return kLabels[number - 1];
}

}  // namespace lagoon

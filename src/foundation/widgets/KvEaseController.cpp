/*
 * Adds up the time it is fed and maps the elapsed share of the duration onto a curve. The curved
 * types build on easeLine, which keeps that share between 0 and 1.
 */
#include "foundation/widgets/KvEaseController.h"

#include "foundation/Prelude.h"

namespace lagoon {
namespace {

constexpr float kPower = 3;

}  // namespace

KvEaseController::KvEaseController(float duration, Type type) : type_(type), duration_(duration) {
    check(type >= Type::Linear && type <= Type::Out, "类型错误！");
}

float KvEaseController::update(float seconds) {
    elapsed_ += seconds;
    switch (type_) {
        case Type::Linear: return easeLine();
        case Type::InOut: return easeInOut();
        case Type::Out: return easeOut();
    }
    return 0;
}

float KvEaseController::easeLine() const {
    if (elapsed_ <= 0) return 0;
    // A duration of 0 never reaches the division: the first time above 0 answers 1.
    return elapsed_ < duration_ ? elapsed_ / duration_ : 1;
}

float KvEaseController::easeInOut() const {
    const float twice = 2 * easeLine();
    // A quarter of the time gives 0.0625 and three quarters give 0.9375, its mirror image.
    return twice < 1 ? std::pow(twice, kPower) / 2 : 1 - std::pow(2 - twice, kPower) / 2;
}

// A cube root starts fast: an eighth of the time already gives 0.5.
float KvEaseController::easeOut() const { return std::pow(easeLine(), 1 / kPower); }

}  // namespace lagoon

#pragma once

#include <string>

#include "runtime/storage.h"
#include "shell/numbered.h"

namespace tenfold {

/// A level's number, which is also its place in the progress record.
using LevelSlot = Ordinal<struct LevelSlotTag, 15>;

/// A level is solved exactly when its progress flag holds this.
inline constexpr double kSolved = 1;

/// The slot's key in the progress store: "lv09".
inline std::string storeKey(LevelSlot slot) {
    return slot.paddedName("lv");
}

/// The flag that a stored value loads as: 0 if the value counts as false, else the value read as
/// a number, and NaN if it cannot be read as one.
double loadFlag(const StoredValue& stored);

}  // namespace tenfold

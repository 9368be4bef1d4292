/*
 * Ties each level's number to the names of its scene and artwork, and derives from them the names
 * and frames by which the menu and the level scripts reach it.
 */
#pragma once

#include <string>
#include <string_view>

#include "shell/progress.h"
#include "shell/scenes.h"

namespace tenfold {

/// The names that belong to one level.
struct Level {
    LevelSlot slot;
    std::string_view scene;
    // Names the object that the menu shows for a solved level, and is the stem of the button and
    // handler names.
    std::string_view picture;
    std::string_view board;

    std::string menuButton() const { return "btn_" + std::string{picture}; }
    std::string menuHandler() const { return "click_" + std::string{picture}; }
    std::string placeholder() const { return slot.name("q"); }
    // Level 1 has index 0 and takes frames 3 to 11; level 2 takes 12 to 20.
    constexpr Run transition() const { return menuTransition(slot.index()); }

    /// This level's member of a family of handlers: "click_startup", "click_startup2", ...
    std::string handler(std::string_view family) const {
        // The first member bears the bare family name, without a 1.
        return slot.number() == 1 ? std::string{family} : slot.name(family);
    }
};

// Rows must stay in slot order, because `Family` looks members up by position and not by their
// `slot`.
inline constexpr Family<LevelSlot, Level> LevelTable{{{
    {LevelSlot{1}, "Smiley", "smiley", "board_75"},
    {LevelSlot{2}, "Mushroom", "mushroom", "boardKopie_86"},
    {LevelSlot{3}, "Spiral", "spiral", "boardKopie2_89"},
    {LevelSlot{4}, "Cigarette", "cigarette", "boardKopie3_92"},
    {LevelSlot{5}, "Tree", "tree", "boardKopie4_95"},
    {LevelSlot{6}, "Alien", "alien", "boardKopie5_99"},
    {LevelSlot{7}, "Eye", "eye", "boardKopie6_102"},
    {LevelSlot{8}, "Balloon", "balloon", "boardKopie7_105"},
    {LevelSlot{9}, "Tophat", "tophat", "boardKopie8_108"},
    {LevelSlot{10}, "Star", "star", "boardKopie9_111"},
    {LevelSlot{11}, "Ghost", "ghost", "boardKopie10_114"},
    {LevelSlot{12}, "Hourglass", "hourglass", "boardKopie11_117"},
    {LevelSlot{13}, "Saturn", "saturn", "boardKopie12_120"},
    {LevelSlot{14}, "Schwein", "schwein", "boardKopie13_124"},
    {LevelSlot{15}, "Katze", "katze", "boardKopie14_128"},
}}};

}  // namespace tenfold

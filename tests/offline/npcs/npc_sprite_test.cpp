/*
 * Checks npcSpriteView, which picks the sheet, the cell cut from it, and the picture's place in
 * the preview box. It works from an NPC, or from its Big flag and sprite, plus the cell width and
 * height. NpcSpriteStep hands on a view only when it differs from the last one. In every case
 * here, position plus half the cell size is 36.5.
 */
#include <gtest/gtest.h>

#include "offline/npcs/npc_sprite.h"

namespace vorkan::offline {
namespace {

records::NpcRecord named(std::int32_t sprite, std::int32_t big) {
    records::NpcRecord npc;
    npc.Nom.assign("Loup");
    npc.Sprite = sprite;
    npc.Big = big;
    return npc;
}

TEST(NpcSprite, AnyBigOtherThanZeroTakesTheBigSheet) {
    // For sprite 5 on the big sheet, x is three 64-pixel cells in (192) and y is five cells down
    // (320).
    const NpcSpriteView big{NpcSheet::Big, {192, 320, 64, 64}, {4.5, 4.5}};
    EXPECT_EQ(npcSpriteView(named(5, 1), 32, 32), big);
    EXPECT_EQ(npcSpriteView(named(5, 2), 32, 32), big);
    EXPECT_EQ(npcSpriteView(named(5, -1), 32, 32), big);
    EXPECT_EQ(npcSpriteView(true, 5, 32, 32), big);
}

TEST(NpcSprite, CharacterSpritesFollowTheCellHeight) {
    EXPECT_EQ(npcSpriteView(named(5, 0), 32, 32),
              (NpcSpriteView{NpcSheet::Character, {96, 160, 32, 32}, {20.5, 20.5}}));
    // With a 64-pixel cell height, y is 5 times 64 minus 32, which is 288; sprite 0 gives -32.
    EXPECT_EQ(npcSpriteView(named(5, 0), 32, 64), (NpcSpriteView{NpcSheet::Character, {96, 288, 32, 64}, {20.5, 4.5}}));
    EXPECT_EQ(npcSpriteView(false, 0, 32, 64).cell, (SheetCell{96, -32, 32, 64}));
    // An unknown sprite-size setting draws nothing.
    EXPECT_EQ(npcSpriteView(false, 3, 32, 0).cell.height, 0);
}

TEST(NpcSprite, ABlankNameClearsABoxSizedForACharacter) {
    auto blank = named(5, 1);
    blank.Nom.assign("");
    EXPECT_EQ(npcSpriteView(blank, 32, 64), (NpcSpriteView{NpcSheet::None, {0, 0, 32, 64}, {20.5, 4.5}}));
    // Entry 0's name is NUL bytes, which is not blank: its sprite 0 is drawn.
    EXPECT_EQ(npcSpriteView(records::NpcRecord{}, 32, 32).sheet, NpcSheet::Character);
}

// tick returns the view the first time and whenever it changes, and nothing while it stays the
// same. forget drops the remembered view, so the next tick draws again.
TEST(NpcSprite, TheTimerStepDrawsOnlyWhatChanged) {
    NpcSpriteStep step;
    const auto wolf = npcSpriteView(named(6, 0), 32, 32);
    const auto dragon = npcSpriteView(named(2, 1), 32, 32);
    EXPECT_EQ(step.tick(wolf), wolf);
    EXPECT_EQ(step.tick(wolf), std::nullopt);
    EXPECT_EQ(step.tick(dragon), dragon);
    step.forget();
    EXPECT_EQ(step.tick(dragon), dragon);
}

}  // namespace
}  // namespace vorkan::offline

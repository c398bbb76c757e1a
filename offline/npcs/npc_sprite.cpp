/*
 * Decides what the NPC preview box draws, and lets its timer skip redraws that would change
 * nothing. npcSpriteView derives the sheet, cell and placement from the sprite dimensions.
 * NpcSpriteStep remembers the last view it handed out and returns a view only when the wanted one
 * differs.
 */
#include "offline/npcs/npc_sprite.h"

namespace vorkan::offline {

NpcSpriteView npcSpriteView(bool big, std::int32_t sprite, std::int32_t spriteWidth, std::int32_t spriteHeight) {
    return {big ? NpcSheet::Big : NpcSheet::Character, npcSpriteCell(big, sprite, spriteWidth, spriteHeight),
            npcPreviewPlace(big, spriteWidth, spriteHeight)};
}

NpcSpriteView npcSpriteView(const records::NpcRecord& npc, std::int32_t spriteWidth, std::int32_t spriteHeight) {
    if (npc.Nom.isBlank()) {
        // A blank NPC gets the character sprite's size and place, but the None sheet and a cell
        // origin of 0,0.
        auto none = npcSpriteView(false, 0, spriteWidth, spriteHeight);
        none.sheet = NpcSheet::None;
        none.cell.x = none.cell.y = 0;
        return none;
    }
    return npcSpriteView(usesBigSheet(npc.Big), npc.Sprite, spriteWidth, spriteHeight);
}

std::optional<NpcSpriteView> NpcSpriteStep::tick(const NpcSpriteView& wanted) {
    // An unchanged view gives nothing. After forget(), shown_ is empty, so any view differs from
    // it.
    if (shown_ == wanted) return std::nullopt;
    shown_ = wanted;
    return wanted;
}

}  // namespace vorkan::offline

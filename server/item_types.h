#pragma once
// Item types as the server numbers them: the `Type` of an item record.
#include <cstdint>

namespace vorkan::server::item_type {

inline constexpr std::int32_t kWeapon = 1;
inline constexpr std::int32_t kTwoHandedSword = 2;
inline constexpr std::int32_t kArmour = 3;
inline constexpr std::int32_t kHelmet = 4;
inline constexpr std::int32_t kShield = 5;
// Potions: the three that add HP, MP or SP, then the three that take them away.
inline constexpr std::int32_t kFirstPotion = 6;
inline constexpr std::int32_t kLastGainPotion = 8;
inline constexpr std::int32_t kLastPotion = 11;
inline constexpr std::int32_t kKey = 12;
inline constexpr std::int32_t kCurrency = 13;
inline constexpr std::int32_t kSpellScroll = 14;
inline constexpr std::int32_t kCostume = 15;
inline constexpr std::int32_t kScripted = 16;
inline constexpr std::int32_t kInjectable = 17;
inline constexpr std::int32_t kLegs = 18;
inline constexpr std::int32_t kBoots = 19;

inline constexpr std::int32_t kFirst = kWeapon;
inline constexpr std::int32_t kLast = kBoots;

// Both kinds of weapon.
constexpr bool isWeapon(std::int32_t type) {
    return type == kWeapon || type == kTwoHandedSword;
}

// What a character wears: weapons and armour pieces. These have
// requirements, bonuses and a projectile.
constexpr bool isEquipment(std::int32_t type) {
    return (type >= kWeapon && type <= kShield) || type == kLegs || type == kBoots;
}

constexpr bool isPotion(std::int32_t type) {
    return type >= kFirstPotion && type <= kLastPotion;
}

}  // namespace vorkan::server::item_type

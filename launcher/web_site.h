#pragma once
// The game engine's web site, opened from the main menu.
namespace vorkan::launcher {

inline constexpr const char* kEngineWebSite = "https://www.tessar-engine.example/";

}  // namespace vorkan::launcher

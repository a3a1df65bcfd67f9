#pragma once

// What the reveal and the fusion shows share: their sounds, particles and the pre-melt scale.
namespace card_shows {

inline constexpr const char* kMeltingSound = "Sound/melting.mp3";
inline constexpr const char* kPreMeltParticles = "Effect/Particle/ptc_melt_pre.plist";
inline constexpr float kPreMeltScale = 2.0f;

}  // namespace card_shows

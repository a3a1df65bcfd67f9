#pragma once

namespace eng {

// How a drawn colour mixes with what is already on screen: result = source x src + screen x dst.
struct BlendFunc {
    enum class Factor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor };

    Factor src = Factor::SrcAlpha;
    Factor dst = Factor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const = default;

    // Ordinary transparency.
    static const BlendFunc NORMAL;
    // Source alpha / one: light that adds up (tint overlays, glows).
    static const BlendFunc ADDITIVE;
    // Destination colour / one minus source alpha: darkens like a multiply.
    static const BlendFunc MULTIPLY;
};

inline constexpr BlendFunc BlendFunc::NORMAL{BlendFunc::Factor::SrcAlpha, BlendFunc::Factor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFunc::Factor::SrcAlpha, BlendFunc::Factor::One};
inline constexpr BlendFunc BlendFunc::MULTIPLY{BlendFunc::Factor::DstColor, BlendFunc::Factor::OneMinusSrcAlpha};

}  // namespace eng

/*
 * Holds the colour tags as compile-time string views to be placed around label text. A colour tag
 * goes before the words it colours and NewColorEnd after them, as in "[FF0000]12[#]" for a red 12.
 * The struct has no state. Several names share one value, so changing one of them leaves its twins
 * as they were.
 */
#pragma once

#include <string_view>

// The colour tags of label text: "[RRGGBB]" starts a colour, NewColorEnd ends it. The battle
// panel's money label uses OrangeMoney.
struct GUIFontColor {
    static constexpr std::string_view HightLight = "[BC9303]";
    static constexpr std::string_view White = "[FFFFFF]";
    static constexpr std::string_view MilkyWhite = "[FEFEFE]";
    static constexpr std::string_view OffWhite = "[B6B4B0]";
    static constexpr std::string_view Black = "[000000]";
    static constexpr std::string_view PureRed = "[FF0000]";
    static constexpr std::string_view PureGreen = "[00FF00]";
    static constexpr std::string_view PureBlue = "[0000FF]";
    static constexpr std::string_view Gray = "[625F2C]";
    // Two hex digits each for red, green and blue: FF is 255, A5 is 165 and 00 is 0.
    static constexpr std::string_view Orange = "[FFA500]";
    static constexpr std::string_view OrangeRed = "[FF6633]";
    // The hex digits mix cases, so a comparison of tag text must match this exact spelling.
    static constexpr std::string_view OrangeMoney = "[FF7b00]";
    static constexpr std::string_view Purple = "[D016F2]";
    static constexpr std::string_view Yellow = "[FFEA00]";
    static constexpr std::string_view Yellowish = "[FF8A00]";
    static constexpr std::string_view Color1H = "[F4DA9F]";
    static constexpr std::string_view Color2H = "[BC9543]";
    static constexpr std::string_view Color5H = "[59D200]";
    static constexpr std::string_view LightBlue = "[147DFF]";
    static constexpr std::string_view BloodRed = "[FF1C0C]";
    static constexpr std::string_view Color9H = "[E243FF]";
    static constexpr std::string_view Color10H = "[4493FF]";
    static constexpr std::string_view Color11H = "[DC4747]";
    static constexpr std::string_view Color12H = "[E8D38C]";
    static constexpr std::string_view Color13H = "[E0B457]";
    static constexpr std::string_view Color14H = "[FFF8C0]";
    static constexpr std::string_view Color15H = "[51AB81]";
    static constexpr std::string_view Color16H = "[FFF075]";
    static constexpr std::string_view Color17H = "[8A8DFD]";
    static constexpr std::string_view NothingColor = "[FDFDCC]";
    static constexpr std::string_view NewColor1H = "[E9E6D8]";
    // NewColor9H and NewColor10H hold this same value; a change meant for all three must be made
    // in each.
    static constexpr std::string_view NewColor2H = "[68C829]";
    // The same value as NewColor7H.
    static constexpr std::string_view NewColor3H = "[789EED]";
    static constexpr std::string_view NewColor4H = "[FA74EF]";
    static constexpr std::string_view NewColor5H = "[EEDA10]";
    // The same value as NewColor11H.
    static constexpr std::string_view NewColor6H = "[FF9141]";
    static constexpr std::string_view NewColor7H = "[789EED]";
    static constexpr std::string_view NewColor8H = "[F26262]";
    static constexpr std::string_view NewColor9H = "[68C829]";
    static constexpr std::string_view NewColor10H = "[68C829]";
    static constexpr std::string_view NewColor11H = "[FF9141]";
    static constexpr std::string_view NewColor12H = "[909090]";
    static constexpr std::string_view NewColorWhite = "[FFFFFF]";
    // Carries no colour digits, unlike the others: it ends a colour and can't start one.
    static constexpr std::string_view NewColorEnd = "[#]";
};

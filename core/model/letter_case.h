#pragma once
// Letters as the looser grading rules compare them, without the toolkit:
// small letters for capitals, for the rules that ignore case, and ё as е.
// Capitals cover the letters a school quiz is written in, Latin (with
// Western and Central European accents) and Cyrillic (with the letters of
// the other languages written in it); any other character is its own small
// letter, so that it compares exactly.

namespace quiz {

constexpr char16_t lowerLetter(char16_t c)
{
    // In these blocks a capital and its small letter stand side by side,
    // the capital on the even or on the odd code.
    const auto pairedBelow = [c](char16_t first, char16_t last, bool capitalEven) {
        return c >= first && c <= last && ((c % 2 == 0) == capitalEven);
    };
    if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7'))
        return char16_t(c + 0x20);
    if (c == u'\u0178')  // Ÿ
        return u'\u00FF';
    // İ has no small letter of its own (that is i with a dot above): it
    // stays itself, as it does in the toolkit.
    if (pairedBelow(u'\u0100', u'\u012F', true) || pairedBelow(u'\u0132', u'\u0137', true)
        || pairedBelow(u'\u0139', u'\u0148', false) || pairedBelow(u'\u014A', u'\u0177', true)
        || pairedBelow(u'\u0179', u'\u017E', false))
        return char16_t(c + 1);
    if (c >= u'\u0400' && c <= u'\u040F')  // Ѐ ... Џ
        return char16_t(c + 0x50);
    if (c >= u'\u0410' && c <= u'\u042F')  // А ... Я
        return char16_t(c + 0x20);
    if (c == u'\u04C0')  // Ӏ
        return u'\u04CF';
    if (pairedBelow(u'\u0460', u'\u0481', true) || pairedBelow(u'\u048A', u'\u04BF', true)
        || pairedBelow(u'\u04C1', u'\u04CE', false) || pairedBelow(u'\u04D0', u'\u052F', true))
        return char16_t(c + 1);
    return c;
}

// ё as е (and Ё as Е), for quizzes that count them as one letter, as
// Russian print mostly does; any other character is itself.
constexpr char16_t yoAsYe(char16_t c)
{
    return c == u'ё' ? u'е' : c == u'Ё' ? u'Е' : c;
}

}  // namespace quiz

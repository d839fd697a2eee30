/*
 * Tests the text encryption of MathEvaluate, which uses DES in CBC mode and returns Base64. Fixed
 * known answers tie it to an outside implementation, and round trips, length checks and damaged
 * inputs cover the rest. Decrypt returns an optional that is empty when the text or the key is
 * refused. Calls without a key use one taken from the build's save code.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameBuildSettings.h"
#include "tables/MathEvaluate.h"

namespace {

// Reference cipher texts for the key "12345678", made with an independent DES implementation.
struct KnownAnswer {
    const char* plain;
    const char* cipher;
};

// Both directions are compared with the fixed texts, since an error shared by Encrypt and Decrypt
// would still pass a round trip.
TEST(MathEvaluateCipher, MatchesAnIndependentDesCbcImplementation) {
    for (KnownAnswer k :
         {KnownAnswer{"", "RDHMAmeVSGY="}, KnownAnswer{"-1", "ksDDmwjrrLk="},
          KnownAnswer{"12345678", "PXWVqYv/gJ1e7qlmi0f0pQ=="},
          KnownAnswer{"h\xc3\xa9llo \xe4\xb8\x96\xe7\x95\x8c", "cI6bNAzGTPIQKlr9zBerWQ=="}}) {
        EXPECT_EQ(MathEvaluate::Encrypt(k.plain, "12345678"), k.cipher) << k.plain;
        EXPECT_EQ(MathEvaluate::Decrypt(k.cipher, "12345678"), std::string(k.plain));
    }
}

// Encrypting with and without the explicit key must agree; taking other characters of the save
// code would change the default key.
TEST(MathEvaluateCipher, KeyIsTheEightCharactersOfTheSaveCodeFromIndexEight) {
    std::string key(GameBuildSettings::SaveCode().substr(8, 8));
    EXPECT_EQ(MathEvaluate::Encrypt("1250"), MathEvaluate::Encrypt("1250", key));
}

// Padding adds 1 to 8 bytes, so a full block gains another: 7 characters fill 8 bytes, or 12 in
// Base64, while 8 characters need 16 bytes, or 24.
TEST(MathEvaluateCipher, CipherTextGrowsInWholeBlocks) {
    struct Case {
        std::string plain;
        size_t length;
    };
    for (const Case& c : {Case{"", 12}, Case{"-1", 12}, Case{"1234567", 12}, Case{"12345678", 24},
                          Case{"123456789012345", 24}, Case{"1234567890123456", 32}}) {
        EXPECT_EQ(MathEvaluate::Encrypt(c.plain).size(), c.length) << '"' << c.plain << '"';
    }
}

// Covers empty text, multi-byte UTF-8, a long text and an embedded zero byte, which needs the
// explicit length 3 to survive construction.
TEST(MathEvaluateCipher, RoundTripsAnyText) {
    for (std::string plain : {std::string(), std::string("0"), std::string("-1"),
                              std::string("12|0done0"), std::string("2024-03-01 08:15:00"),
                              std::string("\xe9\x87\x91\xe5\xb8\x81 \xf0\x9f\x8f\xb0"),
                              std::string("a\0b", 3), std::string(1000, 'x')}) {
        std::string cipher = MathEvaluate::Encrypt(plain);
        EXPECT_EQ(MathEvaluate::Decrypt(cipher), plain);
    }
}

// Nothing random enters the result, so equal texts can be compared in encrypted form.
TEST(MathEvaluateCipher, SameTextGivesSameCipherText) {
    EXPECT_EQ(MathEvaluate::Encrypt("42"), MathEvaluate::Encrypt("42"));
    EXPECT_NE(MathEvaluate::Encrypt("42"), MathEvaluate::Encrypt("43"));
}

TEST(MathEvaluateCipher, DamagedTextIsRefused) {
    std::string good = MathEvaluate::Encrypt("12345678");
    std::string flipped = good;
    // Swapping between A and B guarantees a real change. Index 20 starts the last group of the 24
    // characters and holds the upper six bits of byte 15, the final one.
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A'; // the last block: breaks the padding
    std::string withSpace = good.substr(0, 4) + " " + good.substr(4);
    // The samples break different rules: alphabet, spaces, misplaced or extra padding signs, and
    // length. Twelve characters without padding signs, for example, decode to 9 bytes, which is no
    // whole number of 8-byte blocks.
    for (const std::string& bad :
         {std::string(), std::string("abc"), std::string("!!!!!!!!!!!!"), withSpace,
          good.substr(0, 12), good + "====", std::string("AAAA"), std::string("A=AA"),
          std::string("AAAAAAAAAAAA"), flipped, std::string("not base64 at all")}) {
        EXPECT_FALSE(MathEvaluate::Decrypt(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(MathEvaluateCipher, WrongKeyDoesNotGiveThePlainText) {
    std::string cipher = MathEvaluate::Encrypt("secret value", "12345678");
    auto plain = MathEvaluate::Decrypt(cipher, "87654321");
    // A wrong key can still yield valid padding by chance, so the test only demands that the
    // original text does not come back, not that the result is empty.
    EXPECT_NE(plain, std::optional<std::string>("secret value"));
    // A key of five characters is refused outright, because DES needs eight bytes.
    EXPECT_FALSE(MathEvaluate::Decrypt(cipher, "short").has_value());
}

} // namespace

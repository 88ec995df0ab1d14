/*
 * Holds the two built-in level lists as JSON text and copies them into each newly built
 * TolvekGameConfig, so a record is usable before any remote value arrives. Each list is a run of
 * adjacent raw literals that the compiler joins into one string: the first opens the object and
 * the array, each later one starts with its own comma, and the last closes both. Entries are not
 * in numeric order: "LevelView 6" is followed by "LevelView 182_NB" and then "LevelView 8", so a
 * position cannot be worked out from an id. The static getters return the same text.
 */
#include "services/config/TolvekGameConfig.h"

namespace Tolvek {
namespace {

// The built-in level order: three tutorials, then the authored campaign.
const char* const kDefaultLevels =
    R"({"levels": [{"id": "3TutorLevel", "isTutor": true})"
    R"(, {"id": "4TutorLevel", "isTutor": true}, {"id": "2TutorLevel", "isTutor": true})"
    R"(, {"id": "LevelView 1"}, {"id": "LevelView 2"}, {"id": "LevelView 3"})"
    R"(, {"id": "LevelView 4"}, {"id": "LevelView 5"}, {"id": "LevelView 6"})"
    R"(, {"id": "LevelView 182_NB"}, {"id": "LevelView 8"}, {"id": "LevelView 10"})"
    R"(, {"id": "LevelView 11"}, {"id": "LevelView 12"}, {"id": "LevelView 13"})"
    R"(, {"id": "LevelView 14"}, {"id": "LevelView 15"}, {"id": "LevelView 16"})"
    R"(, {"id": "LevelView 17"}, {"id": "LevelView 18"}, {"id": "LevelView 19"})"
    R"(, {"id": "LevelView 20"}, {"id": "LevelView 100_ES"}, {"id": "LevelView 101_ES"})"
    R"(, {"id": "LevelView 109_ES"}, {"id": "LevelView 21"}, {"id": "LevelView 22"})"
    R"(, {"id": "LevelView 23"}, {"id": "LevelView 103_ES"}, {"id": "LevelView 104_ES"})"
    R"(, {"id": "LevelView 105_ES"}, {"id": "LevelView 27"}, {"id": "LevelView 28"})"
    R"(, {"id": "LevelView 29"}, {"id": "LevelView 110_VL"}, {"id": "LevelView 111_VL"})"
    R"(, {"id": "LevelView 112_VL"}, {"id": "LevelView 33"}, {"id": "LevelView 34"})"
    R"(, {"id": "LevelView 35"}, {"id": "LevelView 116_VL"}, {"id": "LevelView 117_VL"})"
    R"(, {"id": "LevelView 118_VL"}, {"id": "LevelView 39"}, {"id": "LevelView 40"})"
    R"(, {"id": "LevelView 41"}, {"id": "LevelView 122_ES"}, {"id": "LevelView 123_ES"})"
    R"(, {"id": "LevelView 124_ES"}, {"id": "LevelView 45"}, {"id": "LevelView 46"})"
    R"(, {"id": "LevelView 47"}, {"id": "LevelView 128_ES"}, {"id": "LevelView 129_ES"})"
    R"(, {"id": "LevelView 130_VL"}, {"id": "LevelView 131_VL"}, {"id": "LevelView 132_VL"})"
    R"(, {"id": "LevelView 133_VL"}, {"id": "LevelView 51"}, {"id": "LevelView 52"})"
    R"(, {"id": "LevelView 53"}, {"id": "LevelView 137_VL"}, {"id": "LevelView 138_VL"})"
    R"(, {"id": "LevelView 139_VL"}, {"id": "LevelView 106_ES"}, {"id": "LevelView 107_ES"})"
    R"(, {"id": "LevelView 108_ES"}, {"id": "LevelView 24"}, {"id": "LevelView 25"})"
    R"(, {"id": "LevelView 26"}, {"id": "LevelView 113_VL"}, {"id": "LevelView 114_VL"})"
    R"(, {"id": "LevelView 115_VL"}, {"id": "LevelView 30"}, {"id": "LevelView 31"})"
    R"(, {"id": "LevelView 32"}, {"id": "LevelView 119_VL"}, {"id": "LevelView 120_ES"})"
    R"(, {"id": "LevelView 121_ES"}, {"id": "LevelView 36"}, {"id": "LevelView 37"})"
    R"(, {"id": "LevelView 38"}, {"id": "LevelView 125_ES"}, {"id": "LevelView 126_ES"})"
    R"(, {"id": "LevelView 127_ES"}, {"id": "LevelView 42"}, {"id": "LevelView 43"})"
    R"(, {"id": "LevelView 44"}, {"id": "LevelView 134_VL"}, {"id": "LevelView 135_VL"})"
    R"(, {"id": "LevelView 136_VL"}, {"id": "LevelView 48"}, {"id": "LevelView 49"})"
    R"(, {"id": "LevelView 50"}, {"id": "LevelView 54"}, {"id": "LevelView 55"})"
    R"(, {"id": "LevelView 56"}, {"id": "LevelView 57"}, {"id": "LevelView 58"})"
    R"(, {"id": "LevelView 59"}, {"id": "LevelView 60"}, {"id": "LevelView 61"})"
    R"(, {"id": "LevelView 62"}, {"id": "LevelView 63"}, {"id": "LevelView 64"})"
    R"(, {"id": "LevelView 65"}, {"id": "LevelView 66"}, {"id": "LevelView 89_ES"})"
    R"(, {"id": "LevelView 67_ES"}, {"id": "LevelView 69_ES"}, {"id": "LevelView 90_ES"})"
    R"(, {"id": "LevelView 68_ES"}, {"id": "LevelView 70_ES"}, {"id": "LevelView 86_ES"})"
    R"(, {"id": "LevelView 74_ES"}, {"id": "LevelView 71_ES"}, {"id": "LevelView 87_ES"})"
    R"(, {"id": "LevelView 76_ES"}, {"id": "LevelView 72_ES"}, {"id": "LevelView 91_VL"})"
    R"(, {"id": "LevelView 81_ES"}, {"id": "LevelView 77_ES"}, {"id": "LevelView 73_ES"})"
    R"(, {"id": "LevelView 94_VL"}, {"id": "LevelView 83_ES"}, {"id": "LevelView 79_ES"})"
    R"(, {"id": "LevelView 75_ES"}, {"id": "LevelView 99_VL"}, {"id": "LevelView 84_ES"})"
    R"(, {"id": "LevelView 80_ES"}, {"id": "LevelView 78_ES"}, {"id": "LevelView 93_VL"})"
    R"(, {"id": "LevelView 85_ES"}, {"id": "LevelView 88_ES"}, {"id": "LevelView 97_VL"})"
    R"(, {"id": "LevelView 95_VL"}, {"id": "LevelView 92_VL"}, {"id": "LevelView 96_VL"})"
    R"(, {"id": "LevelView 82_ES"}, {"id": "LevelView 98_VL"}, {"id": "LevelView 9"})"
    R"(, {"id": "LevelView 102_ES"}, {"id": "LevelView 140_ES"}, {"id": "LevelView 141_ES"})"
    R"(, {"id": "LevelView 142_ES"}, {"id": "LevelView 143_ES"}, {"id": "LevelView 144_ES"})"
    R"(, {"id": "LevelView 145_ES"}, {"id": "LevelView 146_ES"}, {"id": "LevelView 147_ES"})"
    R"(, {"id": "LevelView 148_ES"}, {"id": "LevelView 149_ES"}, {"id": "LevelView 150_VL"})"
    R"(, {"id": "LevelView 151_VL"}, {"id": "LevelView 152_VL"}, {"id": "LevelView 153_VL"})"
    R"(, {"id": "LevelView 154_VL"}, {"id": "LevelView 155_VL"}, {"id": "LevelView 156_VL"})"
    R"(, {"id": "LevelView 157_VL"}, {"id": "LevelView 158_VL"}, {"id": "LevelView 159_VL"})"
    R"(, {"id": "LevelView 160_ES"}, {"id": "LevelView 161_ES"}, {"id": "LevelView 162_ES"})"
    R"(, {"id": "LevelView 163_ES"}, {"id": "LevelView 164_ES"}, {"id": "LevelView 165_ES"})"
    R"(, {"id": "LevelView 166_ES"}, {"id": "LevelView 167_ES"}, {"id": "LevelView 168_ES"})"
    R"(, {"id": "LevelView 169_ES"}, {"id": "LevelView 170_VL"}, {"id": "LevelView 171_VL"})"
    R"(, {"id": "LevelView 172_VL"}, {"id": "LevelView 173_VL"}, {"id": "LevelView 174_VL"})"
    R"(, {"id": "LevelView 175_VL"}, {"id": "LevelView 176_VL"}, {"id": "LevelView 177_VL"})"
    R"(, {"id": "LevelView 178_VL"}, {"id": "LevelView 179_VL"}]})";

// This list has the same shape as the one above, since a remote replacement for either goes
// through the same check: an object with a "levels" array. It has 46 entries, numbered 0 to 45
// with each number once, in mixed order: 0, 42, 33, 2 and so on. None of them carries "isTutor". A
// new line needs its leading comma inside the literal and must stand before the closing brackets;
// without the comma the code still compiles, as C++ sees only a string, but the text no longer
// parses as JSON.
const char* const kDefaultChallengeLevels =
    R"({"levels": [{"id": "LevelViewDaily 0_NB"}, {"id": "LevelViewDaily 42_NB"})"
    R"(, {"id": "LevelViewDaily 33_NB"}, {"id": "LevelViewDaily 2_VL"})"
    R"(, {"id": "LevelViewDaily 36_NB"}, {"id": "LevelViewDaily 9_VL"})"
    R"(, {"id": "LevelViewDaily 27_ES"}, {"id": "LevelViewDaily 3_VL"})"
    R"(, {"id": "LevelViewDaily 34_NB"}, {"id": "LevelViewDaily 23_ES"})"
    R"(, {"id": "LevelViewDaily 39_NB"}, {"id": "LevelViewDaily 19_ES"})"
    R"(, {"id": "LevelViewDaily 5_VL"}, {"id": "LevelViewDaily 32_NB"})"
    R"(, {"id": "LevelViewDaily 21_ES"}, {"id": "LevelViewDaily 31_NB"})"
    R"(, {"id": "LevelViewDaily 43_NB"}, {"id": "LevelViewDaily 1_VL"})"
    R"(, {"id": "LevelViewDaily 7_VL"}, {"id": "LevelViewDaily 17_ES"})"
    R"(, {"id": "LevelViewDaily 8_VL"}, {"id": "LevelViewDaily 16_ES"})"
    R"(, {"id": "LevelViewDaily 12_VL"}, {"id": "LevelViewDaily 22_ES"})"
    R"(, {"id": "LevelViewDaily 35_NB"}, {"id": "LevelViewDaily 6_VL"})"
    R"(, {"id": "LevelViewDaily 20_ES"}, {"id": "LevelViewDaily 40_NB"})"
    R"(, {"id": "LevelViewDaily 10_VL"}, {"id": "LevelViewDaily 24_ES"})"
    R"(, {"id": "LevelViewDaily 37_NB"}, {"id": "LevelViewDaily 13_VL"})"
    R"(, {"id": "LevelViewDaily 18_ES"}, {"id": "LevelViewDaily 45_NB"})"
    R"(, {"id": "LevelViewDaily 15_VL"}, {"id": "LevelViewDaily 30_ES"})"
    R"(, {"id": "LevelViewDaily 44_NB"}, {"id": "LevelViewDaily 11_VL"})"
    R"(, {"id": "LevelViewDaily 41_NB"}, {"id": "LevelViewDaily 25_ES"})"
    R"(, {"id": "LevelViewDaily 4_VL"}, {"id": "LevelViewDaily 38_NB"})"
    R"(, {"id": "LevelViewDaily 14_VL"}, {"id": "LevelViewDaily 29_ES"})"
    R"(, {"id": "LevelViewDaily 26_ES"}, {"id": "LevelViewDaily 28_ES"}]})";

}  // namespace

// Only the two lists are set here; the other fields take their values from the initialisers in the
// class. The strings are copies, so an override written to one record changes neither the defaults
// nor another record. The text is not parsed at this point. Both pointers are constant-initialised
// from literals, so even a record built while other globals are still being set up gets its lists.
// VornikGameConfig runs this constructor first and so starts with the same values.
TolvekGameConfig::TolvekGameConfig()
    : levels(kDefaultLevels), challenge_levels(kDefaultChallengeLevels) {}

// Returns the compiled-in text whatever the remote configuration has put into a record's levels,
// and needs no record to do so. The pointer refers to a string literal: it is not null, stays
// valid for the whole run, and must be neither freed nor written through.
const char* TolvekGameConfig::DefaultLevels() {
    return kDefaultLevels;
}

// Works like DefaultLevels, for the challenge list. Comparing the result with a record's
// challenge_levels compares the text, because that side is a std::string; comparing it with
// another char pointer compares addresses only.
const char* TolvekGameConfig::DefaultChallengeLevels() {
    return kDefaultChallengeLevels;
}

}  // namespace Tolvek

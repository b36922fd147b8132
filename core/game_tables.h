/*
 * Holds the fixed numbers, names and texts that screens and saved progress have in common. An
 * activity or trophy number serves both as a table position or enum value and as the tail of a
 * stored key, so the numbering here is also the format of the saved data. Reordering or
 * renumbering would tie existing saves to the wrong entry.
 */
#pragma once
// The vocabularies the screens share: activities, trophies, vegetables, and
// the stored keys formed from them.

#include <array>
#include <string>

namespace game {

// Activity index: numbers "jumlahPemakaian%d", "dates%d" and the usage report's rows.
enum Activity : int {
    kLearnNames = 0,
    kSpellNames = 1,
    kMemoryCards = 2,
    kQuickQuiz = 3,
    kShopping = 4,
    kCooking = 5,
    kGardening = 6,
};

// The size is written out, so a removed name without a smaller size would leave a null pointer at
// the end.
inline constexpr std::array<const char*, 21> kVegetables = {
    "BawangMerah", "BawangPutih", "Bayam",  "Brokoli", "Cabai",   "Jagung",    "Jamur",
    "Kangkung",    "Kacang",      "Kentang", "Kubis",  "Labu",    "Lobak",     "Paprika",
    "Pare",        "Sawi",        "SawiPutih", "Terong", "Timun", "Tomat",     "Wortel",
};

struct Trophy {
    const char* picture;
    const char* text;
};

// The position is the trophy's number, 0 to 12. Index 2, for example, is the "Bermain Tebak
// Gambar" trophy, whose won flag is stored under "statusTrophy2". New trophies belong at the end,
// so that the earlier numbers keep their meaning.
inline constexpr std::array<Trophy, 13> kTrophies = {{
    {"TropiMenyelesaikanBelajarSayur.png", "Belajar 15 jenis sayur"},
    {"TropiMenyelesaikanBelajarMengejaNamaSayur.png", "Mengeja 10 nama sayur"},
    {"TropiMenyelesaikanPermainan1TebakGambar.png", "Bermain Tebak Gambar"},
    {"TropiMenyelesaikanPermainan2TepatCepatDenganNilaiSempurna.png", "Bermain Cepat Tepat dengan nilai sempurna"},
    {"TropiJuaraMemasakBerhasilMembuat5MangkukMasakan.png", "Membuat 5 masakan"},
    {"TropiKokiHandalBerhasilMembuat10MangkukMasakan.png", "Membuat 10 masakan"},
    {"TropiMasterChiefBerhasilMembuat20MangkukMasakan.png", "Membuat 20 masakan"},
    {"TropiMenyelesaikanPermainan3BelanjaSayurDenganNilaiSempurna.png", "Bermain belanja sayur"},
    {"TropiMenemaniPudoBelanjaSayurSebanyak5x.png", "Menemani Pudo belanja sayur 5 kali"},
    {"TropiPetaniWortelBerhasilMenanamWortelSatuLadangPenuh.png", "Memumbuhkan Wortel satu ladang penuh"},
    {"TropiPetaniKulbisBerhasilMenanamKulbisSatuLadangPenuh.png", "Memumbuhkan Kolbis satu ladang penuh"},
    {"TropiPetaniLabuBerhasilMenanamLabuSatuLadangPenuh.png", "Memumbuhkan Labu satu ladang penuh"},
    {"TropiPetaniSayurBerhasilMenyelesaikanGame5AyoBerkebun.png", "Bermain Ayo Berkebun"},
}};

// The popup shows this line together with the won trophy's text, as two separate labels.
inline constexpr const char* kTrophyHeadline = "Hebat! Kamu berhasil menyelesaikan";

// Stored keys.
namespace keys {
// These strings name values already saved on devices; a changed string would make the old value
// unreachable.
inline constexpr const char* kEffect = "EFFECT";
inline constexpr const char* kMusic = "MUSIC";
inline constexpr const char* kUserLanguage = "userLanguage";
inline constexpr const char* kFirstStart = "f_st";
inline constexpr const char* kQuizScore = "nilai";
inline constexpr const char* kShoppingRounds = "syarat1";
inline constexpr const char* kDishesServed = "JumlahMasak";
inline constexpr const char* kGardenTutorialDone = "helpKebun";
// The index is not checked here, so a caller must reject a bad one before it forms a key, as
// countUse does.
inline std::string useCount(int activity) { return "jumlahPemakaian" + std::to_string(activity); }
inline std::string firstUseDate(int activity) { return "dates" + std::to_string(activity); }
inline std::string trophy(int index) { return "statusTrophy" + std::to_string(index); }
}  // namespace keys

}  // namespace game

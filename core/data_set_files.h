#pragma once
// The names of the data set's files that the game opens by a name of its own
// and the data set's writers write: the movies, the wait page's pictures,
// the sound and overlay maps and the player files. The game and the writers
// both take them from here, so a file renamed on one side is renamed on the
// other. The game's paths are spelt as it opens them (backslashes, a "."
// folder); the writers place a file by the same parts under the data set's
// root.

namespace data_set {

// The folder of the movies, the maps and the texture archives.
inline constexpr const char* kDataFolder = "KelvoData";

// The movies of the movie pages, in KelvoData.
inline constexpr const char* kOlvaneMovie = "olvane.smk";
inline constexpr const char* kLogoMovie = "logo.smk";
inline constexpr const char* kCreditsMovie = "credits.smk";
inline constexpr const char* kIntroMovie = "intro.smk";
inline constexpr const char* kF51TourMovie = "f51wsnd.smk";
inline constexpr const char* kF80TourMovie = "F80wsnd.smk";
inline constexpr const char* kF86TourMovie = "f86wsnd.smk";
inline constexpr const char* kYakTourMovie = "Yakwsnd.smk";
inline constexpr const char* kMigTourMovie = "Migwsnd.smk";
inline constexpr const char* kUSVictoryParadeMovie = "US_VictoryParade.smk";
inline constexpr const char* kUSSRVictoryParadeMovie = "USSR_VictoryParade.smk";
// Every movie the pages play, in the order the stand-in writer draws them
// (each one's colours follow from its place).
inline constexpr const char* kMovies[] = {kOlvaneMovie,   kLogoMovie,     kCreditsMovie, kIntroMovie,
                                          kF51TourMovie,  kF80TourMovie,  kF86TourMovie, kYakTourMovie,
                                          kMigTourMovie,  kUSVictoryParadeMovie, kUSSRVictoryParadeMovie};

// The wait page's pictures in the wait page archive, each once, in the
// order the stand-in writer draws them (each one's look follows from its
// place).
inline constexpr const char* kWaitF80 = "ArtWork\\WaitPage\\f80.bmp";
inline constexpr const char* kWaitF86Formation = "ArtWork\\WaitPage\\f86formtn.bmp";
inline constexpr const char* kWaitT33 = "ArtWork\\WaitPage\\t33.bmp";
inline constexpr const char* kWaitMigWire = "ArtWork\\WaitPage\\migwire.bmp";
inline constexpr const char* kWaitLa7 = "ArtWork\\WaitPage\\la7.bmp";
inline constexpr const char* kWaitMigDown = "ArtWork\\WaitPage\\migdown.bmp";
inline constexpr const char* kWaitF86Trails = "ArtWork\\WaitPage\\f86trails.bmp";
inline constexpr const char* kWaitCyaF86 = "ArtWork\\WaitPage\\cyaf86.bmp";
inline constexpr const char* kWaitWoosh = "ArtWork\\WaitPage\\woosh.bmp";
inline constexpr const char* kWaitMustang = "ArtWork\\WaitPage\\stang.bmp";
inline constexpr const char* kWaitF86Attack = "ArtWork\\WaitPage\\f86attack.bmp";
inline constexpr const char* kWaitMigScene = "ArtWork\\WaitPage\\migscene.bmp";
inline constexpr const char* kWaitMigs = "ArtWork\\WaitPage\\migs2.bmp";
inline constexpr const char* kWaitYakBomb = "ArtWork\\WaitPage\\yak bomb.bmp";
inline constexpr const char* kWaitPictures[] = {
    kWaitF80,     kWaitF86Formation, kWaitT33,       kWaitMigWire,   kWaitLa7,      kWaitMigDown, kWaitF86Trails,
    kWaitCyaF86,  kWaitWoosh,        kWaitMustang,   kWaitF86Attack, kWaitMigScene, kWaitMigs,    kWaitYakBomb};
// The watch whose hands fill while a flight loads.
inline constexpr const char* kWatchPicture = "ArtWork\\WaitPage\\load_gauge.bmp";

// The training flights' sound map and the aircraft's overlay message map,
// as the game opens them after its data root.
inline constexpr const char* kSoundMapPath = ".\\KelvoData\\sound_map.dat";
inline constexpr const char* kOverlayMapPath = ".\\KelvoData\\overlay_map.dat";

// The player files, one per service, in the player folder.
inline constexpr const char* kPlayerFolder = "PlayerData";
inline constexpr const char* kAirForcePlayerFile = "afplayerdata.dat";
inline constexpr const char* kNavyPlayerFile = "navyplayerdata.dat";
inline constexpr const char* kSovietPlayerFile = "rusplayerdata.dat";

}  // namespace data_set

#pragma once
// Writes into a folder the files that a maker writes into an empty one,
// making them only the first time any process of the same program asks for
// them by their key and copying the kept files after that. A test process
// starts shells and builds flights, each in a fresh folder of the same art,
// sounds, models and movies, and ctest runs every test case in a process of
// its own: making those files costs far more than copying them, above all
// under the sanitizers.

#include <filesystem>
#include <functional>
#include <string>

namespace writers {

// Writes the files into a folder, false with a message when it cannot.
using FolderMaker = std::function<bool(const std::filesystem::path& folder, std::string& error)>;

// The folder that keeps the running program's made files: beside its
// executable, named after it and its build (size and time), so that a
// rebuilt program makes them afresh. Making it removes what earlier builds
// of the program kept.
const std::filesystem::path& KeptFilesFolder();

// The files `make` writes, under the key, into `root`: made into `kept` the
// first time and copied from there after that; false with the maker's
// message when it failed (nothing is kept then), or with the copy's when a
// file cannot be written.
bool WriteFilesMadeOnce(const std::string& key, const std::filesystem::path& root, const FolderMaker& make,
                        std::string& error, const std::filesystem::path& kept = KeptFilesFolder());

}  // namespace writers

#pragma once
// Writes into a folder the files that a maker writes into an empty one,
// making them only the first time a process asks for them by their key and
// writing the kept bytes after that. A test process starts many shells and
// builds many flights, each in a fresh folder of the same art, sounds,
// models and movies, and making those costs far more than writing them.

#include <filesystem>
#include <functional>
#include <string>

namespace writers {

// Writes the files into a folder, false with a message when it cannot.
using FolderMaker = std::function<bool(const std::filesystem::path& folder, std::string& error)>;

// The files `make` writes, under the key, into `root`; false with the
// maker's message when it failed (as it will for the key again), or with
// the writer's when a file cannot be written.
bool WriteFilesMadeOnce(const std::string& key, const std::filesystem::path& root, const FolderMaker& make,
                        std::string& error);

}  // namespace writers

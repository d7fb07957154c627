#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The games that the battering starts from. All but the first are rich and in the midst of events.
enum class Age { Unplayed, Early, Middle, Late, ReadyToAscend };

std::string NameOf(Age age);

// Makes `folder` the data folder of such a game, or a copy of `from` if that is given.
void PrepareDataFolder(const std::filesystem::path& folder, Age age, std::uint64_t seed,
                       const std::filesystem::path& from = {});

// The same with an early, a middle and a late game in the three slots.
void PrepareThreeSlots(const std::filesystem::path& folder, std::uint64_t seed);

void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to);

void OpenStore(const std::filesystem::path& folder);
void CommitAndCloseStore();

// Of all that a slot holds in the open store, its flag included.
std::size_t DigestOf(const std::string& slot);

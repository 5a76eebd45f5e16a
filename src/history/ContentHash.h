// SPDX-License-Identifier: MIT
#pragma once
// The hashes the release history knows things by, fixed on every platform, so
// a file written on one machine reads the same on another. A release is known
// by XXH3-128 of its two files, written with the algorithm's name; histories
// of earlier versions of the program knew it by 64-bit FNV-1a, and such rows
// are still recognised (OlderReleaseContentHash).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

class ClassTable;
class DrugTable;

// 64-bit FNV-1a: a product record's key among the records of its product.
std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL);

// A release's content, as "xxh3-128:" and 32 hex digits: the drug file's
// size, its bytes, then the class list's bytes without the blanks that end
// it (the program reads a short class list as one filled with blanks).
std::string ReleaseContentHash(std::string_view drugBytes, std::string_view classBytes);
// The same from the tables the files were loaded into, for a drug table of
// every slot of a whole file.
std::string ReleaseContentHash(const DrugTable& drugs, const ClassTable& classes);

// The hash earlier versions recorded a release with: "fnv1a64:" and 16 hex
// digits over the drug file's size and both files' bytes as they are.
std::string OlderReleaseContentHash(std::string_view drugBytes, std::string_view classBytes);
// Gives OlderReleaseContentHash of the release, made only when a history
// holds releases recorded that way.
using OlderContentHash = std::function<std::string()>;

}  // namespace qv

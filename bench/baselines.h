// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// What the machine can do with the same bytes, without the program's file layer: the limits
// that the list operations are measured against.
namespace baseline {

// Opens the file, read(2)s it whole into `buffer` (grown once, then reused) and closes it.
// Gives the number of bytes read, or -1.
long long rawRead(const std::string &path, std::vector<char> &buffer);

// The same, and counts the line feeds of the bytes read with memchr.
long long rawReadCountLines(const std::string &path, std::vector<char> &buffer, long long &lines);

// rawRead() of every file, shared among `threads` threads (the calling one among them) that
// each take the next file not yet taken, each with its own buffer. Gives the bytes read.
long long rawReadAll(const std::vector<std::string> &paths, unsigned threads);

// Creates or truncates the file, write(2)s the bytes, fsyncs and closes it. False on failure.
bool rawWriteSync(const std::string &path, const char *data, std::size_t size);

// The least a write that cannot leave a half-written file must do, in bare system calls:
// creates a new file beside `path` (O_EXCL), write(2)s the bytes, fsyncs and closes it,
// renames it over `path` and fsyncs the folder. False on failure (the new file removed).
bool rawSafeReplace(const std::string &path, const char *data, std::size_t size);

} // namespace baseline

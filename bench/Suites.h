// SPDX-License-Identifier: MIT
#pragma once
// The benchmark groups, registered in the order the table lists them.

namespace qv::bench {

void RegisterSearchBenchmarks();    // every search box, listing and lookup, with floor and SQLite
void RegisterGrowthBenchmarks();    // a few searches on 120000 slots
void RegisterStartupBenchmarks();   // loading the file, the first search
void RegisterDiffBenchmarks();      // the diff of two full releases
void RegisterMemoryBenchmarks();    // peak memory of the command-line program and the window
void RegisterProcessBenchmarks();   // whole processes as a user starts them, beside their floors
void RegisterEndToEndBenchmarks();  // a typed key until the list shows the result (needs the window)
void CloseEndToEndWindow();         // before main returns: Qt must not outlive it

}  // namespace qv::bench

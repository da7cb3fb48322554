#pragma once

#include <cstddef>
#include <functional>

// Work items run side by side on as many threads as the machine has cores, each thread taking
// the next item not yet taken, in the order given. Returns once every item has run; the
// exception of the first item (in that order) that threw is then rethrown.
void RunInParallel(std::size_t items, const std::function<void(std::size_t item)>& work);

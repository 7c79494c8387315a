#pragma once
// The number rules moved to numbers/; this name stays for a short while for code not yet moved.
#include "numbers/numbers.h"

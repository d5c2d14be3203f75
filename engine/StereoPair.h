#pragma once

// Channel 1 and channel 2 side by side, so that both run in lock-step through
// the resamplers with one vector operation each. Every lane is plain IEEE
// double arithmetic.
typedef double StereoPair __attribute__((vector_size(16)));

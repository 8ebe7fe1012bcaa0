// Two records, one spread over two lines, a constant and a routine.
#pragma once

struct a_t {
    int n;
};
struct b_t {
    float x;
};
inline a_t a{};
inline b_t b{};
inline a_t spread{
};
inline const int k = 1;
inline int twice(int v) { return 2 * v; }

// Records in every form a header can declare one, constants, routines and members.
#pragma once

struct a_t {
    int n;
    static inline int member = 0;
};
struct b_t {
    float x;
};
inline a_t a{};
inline b_t b{};
inline a_t spread{
};
inline const int k = 1;
inline constexpr int kk = 2;
inline const char* const kname = "k";
inline const char* text = "mutable";
inline int twice(int v) { return 2 * v; }
inline void with_default(a_t value = {}) { (void)value; }
extern b_t e;
static a_t s{};
a_t plain{};
inline a_t two{}, three{};
namespace inner {
    inline a_t nested{};
}
namespace {
inline a_t hidden{};
}

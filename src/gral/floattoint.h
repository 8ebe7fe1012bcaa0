// The bound of a float that converts to int without overflow.
#pragma once

// The largest float below 2^31 (2^31 - 128): a float of at most this magnitude truncates to an
// int; one beyond it, or a NaN, does not.
constexpr float kFloatIntMax = 2147483520.0f;

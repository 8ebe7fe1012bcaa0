// Fixed-length, blank-padded texts and the views through which routines take them.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

// Read-only view of a text of declared length n (all n characters count, blanks included).
struct ctext {
    const char* p = "";
    int n = 0;

    constexpr ctext() = default;
    constexpr ctext(const char* s, int len) : p(s), n(len < 0 ? 0 : len) {}
    // A string literal: its declared length is its length.
    template <size_t M>
    constexpr ctext(const char (&s)[M]) : p(s), n(int(M) - 1) {}
    ctext(const std::string& s) : p(s.data()), n(int(s.size())) {}
    ctext(std::string_view s) : p(s.data()), n(int(s.size())) {}

    char operator[](int i) const { return p[i]; }  // 0-based
    char at1(int i) const { return p[i - 1]; }     // 1-based
    std::string_view sv() const { return std::string_view(p, size_t(n)); }
    std::string str() const { return std::string(p, size_t(n)); }
    // Positions first..last, 1-based and inclusive; an empty view when last < first.
    ctext span(int first, int last) const {
        return last < first ? ctext(p, 0) : ctext(p + first - 1, last - first + 1);
    }
};

// Writable view of a text of declared length n.
struct vtext {
    char* p = nullptr;
    int n = 0;

    vtext(char* s, int len) : p(s), n(len < 0 ? 0 : len) {}

    char& operator[](int i) const { return p[i]; }  // 0-based
    char& at1(int i) const { return p[i - 1]; }     // 1-based
    operator ctext() const { return ctext(p, n); }
    // Fortran assignment: cut to n characters or fill with blanks.
    void assign(ctext s) const {
        int k = s.n < n ? s.n : n;
        if (k > 0) std::memmove(p, s.p, size_t(k));
        if (n > k) std::memset(p + k, ' ', size_t(n - k));
    }
    void blank() const {
        if (n > 0) std::memset(p, ' ', size_t(n));
    }
};

// A text of declared length N. A new text holds N zero bytes (as a record at program start);
// assignment cuts or pads with blanks.
template <int N>
struct ftext {
    static_assert(N > 0, "a fixed text has at least one character");
    char c[N] = {};

    ftext() = default;
    ftext(ctext s) { view().assign(s); }
    template <size_t M>
    ftext(const char (&s)[M]) {
        view().assign(ctext(s));
    }
    ftext(const std::string& s) { view().assign(ctext(s)); }

    ftext& operator=(ctext s) {
        view().assign(s);
        return *this;
    }
    template <size_t M>
    ftext& operator=(const char (&s)[M]) {
        view().assign(ctext(s));
        return *this;
    }
    ftext& operator=(const std::string& s) {
        view().assign(ctext(s));
        return *this;
    }

    static constexpr int size() { return N; }
    vtext view() { return vtext(c, N); }
    operator ctext() const { return ctext(c, N); }
    operator vtext() { return vtext(c, N); }
    char& operator[](int i) { return c[i]; }  // 0-based
    char operator[](int i) const { return c[i]; }
    char& at1(int i) { return c[i - 1]; }  // 1-based
    char at1(int i) const { return c[i - 1]; }
    std::string_view sv() const { return std::string_view(c, N); }
    std::string str() const { return std::string(c, N); }
    void blank() { std::memset(c, ' ', N); }
    bool operator==(ctext s) const { return s.n == N && std::memcmp(c, s.p, N) == 0; }
    bool operator!=(ctext s) const { return !(*this == s); }
};

// The language byte set for a scope and put back as it was when the scope ends. Test thread only.
#pragma once

#include "i18n/ui_text.h"

#include <cstdint>

namespace vxtest {

class ScopedLanguage {
public:
    explicit ScopedLanguage(uint8_t language) : m_previous(g_language) { g_language = language; }
    ~ScopedLanguage() { g_language = m_previous; }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    uint8_t m_previous;
};

} // namespace vxtest

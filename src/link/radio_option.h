// The choice of a radio group: the pages' groups keep no state of their own, so the value a group
// stands for is found by comparing the checked radio's text with the radios' table texts.
// Pure apart from reading the current language's control texts; UI thread.
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace vx {

// One radio of a group: its control id and the value it stands for.
struct RadioChoice {
    uint32_t controlId;
    int value;
};

// The value of the first choice, in the order given, whose GetControlText equals checkedText
// exactly (case-sensitive); the fallback when nothing is checked (std::nullopt) or no text equals.
int ChooseRadioOption(const std::optional<QString>& checkedText, std::initializer_list<RadioChoice> choices,
                      int fallback);
int ChooseRadioOption(const std::optional<QString>& checkedText, const RadioChoice* choices, size_t count,
                      int fallback);

} // namespace vx

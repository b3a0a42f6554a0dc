// The radio-group choice of the pages. UI thread (reads the language of the text tables).
#include "link/radio_option.h"

#include "i18n/ui_text.h"

namespace vx {

int ChooseRadioOption(const std::optional<QString>& checkedText, const RadioChoice* choices, size_t count,
                      int fallback)
{
    if (!checkedText)
        return fallback;
    for (size_t i = 0; i < count; ++i) {
        if (GetControlText(choices[i].controlId) == *checkedText)
            return choices[i].value;
    }
    return fallback;
}

int ChooseRadioOption(const std::optional<QString>& checkedText, std::initializer_list<RadioChoice> choices,
                      int fallback)
{
    return ChooseRadioOption(checkedText, choices.begin(), choices.size(), fallback);
}

} // namespace vx

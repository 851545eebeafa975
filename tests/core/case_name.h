#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// A parameterised case's name from the text it is about, so that ctest -R can pick the case
// and a failure says which row broke: "12.5" -> "12_dot_5", " 30秒" -> "blank_30_u79d2".
inline std::string case_name(std::string_view text)
{
    if (text.empty())
        return "empty";
    std::string name;
    auto add = [&name](const std::string& token) {
        if (!name.empty() && name.back() != '_')
            name += '_';
        name += token + '_';
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += static_cast<char>(c);
            continue;
        }
        std::string token;
        switch (c) {
        case '.':
            token = "dot";
            break;
        case '-':
            token = "minus";
            break;
        case '+':
            token = "plus";
            break;
        case ' ':
            token = "blank";
            break;
        case '\t':
            token = "tab";
            break;
        case ',':
            token = "comma";
            break;
        default: {
            // A UTF-8 sequence becomes its code point; any other byte its value.
            std::uint32_t code = c;
            int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
            if (extra > 0) {
                code = c & (0x3F >> extra);
                for (; extra > 0 && i + 1 < text.size(); --extra)
                    code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F);
            }
            char hex[16];
            std::snprintf(hex, sizeof hex, c >= 0x80 ? "u%04x" : "x%02x", static_cast<unsigned>(code));
            token = hex;
        }
        }
        add(token);
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// The same for a number, written with every digit a double holds.
inline std::string case_name(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return case_name(std::string_view(text));
}

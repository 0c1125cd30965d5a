#pragma once
// The program-wide error box. Texts are printf-style with integer and string
// conversions only; "\r\n" is appended and the whole stays within 256 bytes.

int ReportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The formatted text as ReportError shows it (without showing it).
void FormatErrorText(char (&buffer)[256], const char* format, __builtin_va_list args);

#pragma once

#include <clocale>
#include <locale>
#include <string>

namespace Orvane {

// While alive, the process formats numbers as a German device would: "1.234,5".
// The global C++ locale gets a comma-decimal facet; the C locale (printf,
// strtod) becomes de_DE.UTF-8 when that locale is installed.
class CommaDecimalLocale {
public:
    CommaDecimalLocale()
        : previousCpp_(std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation))),
          previousC_(std::setlocale(LC_ALL, nullptr)) {
        hasCLocale_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaDecimalLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousCpp_);
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool HasCLocale() const { return hasCLocale_; }

private:
    struct CommaPunctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previousCpp_;
    std::string previousC_;
    bool hasCLocale_ = false;
};

}  // namespace Orvane

// Where the help file and the product page are.
#pragma once

#include <string>

// The folder of the executable (up to and including its last backslash; empty
// without one) followed by the help file's name.
std::u16string HelpFilePathFor(const std::u16string& executablePath);

constexpr char16_t kHelpFileName[] = u"Nestorel.chm";
constexpr char16_t kDefaultProductSite[] = u"https://www.nestorel.com";
constexpr char16_t kProductPagePath[] = u"/recovery/pellwyn.html";

// The product page on the configured site. Only an http or https address is
// taken: anything else could make the shell run a program.
std::u16string ProductPageUrl(const std::u16string& configuredSite);

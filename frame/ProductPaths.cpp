/*
 * Builds the help file's path beside the executable and the product page's address. A configured
 * site is used only when it starts with an http or https scheme, has something after the scheme,
 * and holds no space, control character or listed delimiter; otherwise the default site is used.
 */
#include "frame/ProductPaths.h"

namespace {

bool StartsWithNoCase(const std::u16string& text, const std::u16string& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + 32);
        if (c != prefix[i])
            return false;
    }
    return true;
}

bool IsWebSite(const std::u16string& site)
{
    std::size_t hostStart = 0;
    if (StartsWithNoCase(site, u"https://"))
        hostStart = 8;
    else if (StartsWithNoCase(site, u"http://"))
        hostStart = 7;
    else
        return false;
    if (site.size() == hostStart)
        return false;
    // The whole address is checked, scheme included, and any one of these characters sends the
    // caller to the default site.
    for (char16_t c : site)
        if (c <= u' ' || c == u'"' || c == u'<' || c == u'>' || c == u'\\' || c == u'^' || c == u'`' || c == u'|')
            return false;
    return true;
}

}  // namespace

std::u16string HelpFilePathFor(const std::u16string& executablePath)
{
    const std::size_t slash = executablePath.rfind(u'\\');
    const std::u16string folder = slash == std::u16string::npos ? std::u16string() : executablePath.substr(0, slash + 1);
    return folder + kHelpFileName;
}

std::u16string ProductPageUrl(const std::u16string& configuredSite)
{
    std::u16string site = IsWebSite(configuredSite) ? configuredSite : std::u16string(kDefaultProductSite);
    while (!site.empty() && site.back() == u'/')
        site.pop_back();
    return site + kProductPagePath;
}

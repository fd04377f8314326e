// The application manifest: its text, and that Windows acts on it.
#include <gtest/gtest.h>

#include "ResourceData.h"

#include <cwctype>
#include <string>

namespace {

// The manifest with every run of white space made one blank.
std::string ManifestText() {
  const std::vector<uint8_t> bytes = restest::ResourceBytes(1, MAKEINTRESOURCEW(24));  // RT_MANIFEST
  std::string text;
  for (uint8_t c : bytes) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : static_cast<char>(c);
  }
  return text;
}

TEST(ResourceManifest, RunsAsInvokerWithCommonControls6OnKnownWindows) {
  const std::string text = ManifestText();
  ASSERT_FALSE(text.empty()) << "no manifest resource 1";
  const char* parts[] = {
      "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">",
      "<trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\"> <security> <requestedPrivileges> "
      "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
      "<dependency> <dependentAssembly> <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
      "version=\"6.0.0.0\" processorArchitecture=\"x86\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>",
      "<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\"> <application>",
      "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>",  // Vista
      "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
      "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
      "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
      "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
  };
  for (const char* part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
}

// The manifest of the executable is the process's activation context: the
// common controls come from the side-by-side store, in version 6. (Wine's
// DllGetVersion answers version 5 from every copy, so the folder tells.)
TEST(ResourceManifest, CommonControlsLoadInVersion6FromTheSideBySideStore) {
  HMODULE controls = LoadLibraryW(L"COMCTL32.DLL");
  ASSERT_NE(controls, nullptr);
  wchar_t path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(controls, path, MAX_PATH), 0u);
  std::string lower;
  for (const wchar_t* c = path; *c; ++c) lower += static_cast<char>(std::towlower(*c));
  EXPECT_NE(lower.find("\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos)
      << "loaded from " << lower;
  FreeLibrary(controls);
}

}  // namespace

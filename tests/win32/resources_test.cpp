// kelbrin.exe's resources: the icon "MAINICON" and the version, read from the
// program file as Windows reads them.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ProgramPath.h"
#include "ProjectVersion.h"
#include "WideText.h"

namespace kelbrin::win32_test {
namespace {

TEST(ResourcesTest, MainIconIsThirtyTwoPixelsSquare) {
  // Mapped as data, the program runs no code of its own here, and the image resource flag lets
  // LoadImageW read from the handle.
  const HMODULE program =
      LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr) << "cannot open kelbrin.exe";
  // With both sizes 0, LR_DEFAULTSIZE asks for the system's icon metrics. The icon is not loaded
  // as shared, so it has to be destroyed below.
  const auto icon = static_cast<HICON>(LoadImageW(program, L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  ASSERT_NE(icon, nullptr) << "no icon MAINICON";
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP mask{};
  // The mask is there for every icon, while hbmColor is null for a black and white one.
  // GetIconInfo hands out both bitmaps as copies, which the caller deletes.
  GetObjectW(info.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, 32);
  DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DestroyIcon(icon);
  FreeLibrary(program);
}

TEST(ResourcesTest, VersionIsTheProjectVersion) {
  const std::wstring path = ProgramPath();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version resource";
  std::string data(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
  void* value = nullptr;
  UINT length = 0;
  // The value points into `data`, so it is not freed and `data` must outlive it.
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\040E04B0\\ProductVersion", &value, &length));
  EXPECT_EQ(Narrow(static_cast<const wchar_t*>(value)), KELBRIN_VERSION);
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", &value, &length));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  const std::string fixedVersion =
      std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS));
  // Only major and minor are compared: a project version 1.2.3 would be cut to the three
  // characters "1.2".
  EXPECT_EQ(fixedVersion, std::string(KELBRIN_VERSION).substr(0, fixedVersion.size()));
}

}  // namespace
}  // namespace kelbrin::win32_test

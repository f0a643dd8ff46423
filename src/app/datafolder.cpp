#include "app/datafolder.h"

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

bool FolderPresent(TFolderAccess& Folders, std::u16string_view Path) {
  const TPathAttributes Attributes = Folders.Attributes(Path);
  if (Attributes.Readable) return Attributes.Directory;
  switch (Attributes.Error) {
    case IoCode::FileNotFound:
    case IoCode::PathNotFound:
    case IoCode::NotReady:
    case IoCode::BadNetPath:
    case IoCode::InvalidName:
      return false;
    default:
      return true;
  }
}

namespace {

// The data folder's path, calling Level with each of its two levels (maker,
// product) as the path reaches it; empty when the lookup fails.
template <class TLevel>
std::u16string BuildDataFolder(const TDocumentsLookup& Documents, char16_t Separator, TLevel&& Level) {
  if (!Documents) return {};
  const std::optional<std::u16string> Found = Documents();
  if (!Found) return {};
  std::u16string Folder = Found->substr(0, Found->find(u'\0'));
  if (Folder.empty()) return {};

  if (Folder.back() != Separator) Folder.push_back(Separator);
  Folder += MakerFolderName;
  Level(Folder);
  Folder.push_back(Separator);
  Folder += ProductFolderName;
  Level(Folder);
  Folder.push_back(Separator);
  return Folder;
}

}  // namespace

std::u16string ResolveDataFolder(const TDocumentsLookup& Documents, TFolderAccess& Folders, char16_t Separator) {
  return BuildDataFolder(Documents, Separator, [&Folders](const std::u16string& Path) {
    if (!FolderPresent(Folders, Path)) Folders.CreateFolder(Path);
  });
}

std::u16string DataFolderPath(const TDocumentsLookup& Documents, char16_t Separator) {
  return BuildDataFolder(Documents, Separator, [](const std::u16string&) {});
}

#ifdef _WIN32
std::optional<std::u16string> WindowsDocumentsFolder() {
  wchar_t Buffer[MAX_PATH + 1] = {};
  if (!::SHGetSpecialFolderPathW(nullptr, Buffer, CSIDL_PERSONAL, FALSE)) return std::nullopt;
  std::u16string Path;
  for (std::size_t I = 0; I < MAX_PATH && Buffer[I] != L'\0'; ++I) Path.push_back(static_cast<char16_t>(Buffer[I]));
  return Path;
}
#endif

#pragma once

#include "frame/Yaml.h"

#include <filesystem>
#include <mutex>
#include <optional>

namespace content {

std::optional<std::string> readFile(const std::filesystem::path& file);
/// Creates the folders, and replaces the file in one step.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
/// A short fingerprint of the bytes.
std::string digest(std::string_view bytes);

/// "pictures/ui/ok.svg" -> "ok".
std::string stemOf(std::string_view path);
/// ("pictures/ui/ok.svg", "pictures") -> "ui/ok".
std::string nameWithin(std::string_view path, std::string_view folder);
/// ("pictures/ui/set.yaml", "../_icon.svg") -> "pictures/_icon.svg". A leading "/" means the content folder.
std::string besides(std::string_view path, std::string_view relative);

/// The content folder. Paths are relative to it. Each file is read and parsed once, from any thread.
class Sources {
public:
    explicit Sources(std::filesystem::path root);

    /// Every file under the folder, at any depth, whose name ends with the suffix; sorted.
    std::vector<std::string> files(std::string_view folder, std::string_view suffix) const;
    /// Null if there is no such file. An absolute path reaches a file of the system.
    const std::string* find(const std::string& path);
    const std::string& read(const std::string& path);
    Yaml yaml(const std::string& path);

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_files;
    std::mutex m_mutex;
    std::map<std::string, std::optional<std::string>> m_texts;
    std::map<std::string, Yaml> m_documents;
};

} // namespace content

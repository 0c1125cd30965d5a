/*
 * Joins the names into one text and writes its bytes to the given path.
 */
#include "tools/writers/programmer_names_writer.h"

#include "tools/writers/output_file.h"

namespace writers {

std::string EncodeProgrammerNames(const std::vector<std::string>& names) {
  std::string text;
  // The last name ends in a newline too; an empty list gives empty text.
  for (const std::string& name : names) text += name + "\n";
  return text;
}

bool WriteProgrammerNames(const std::filesystem::path& path, const std::vector<std::string>& names,
                          std::string& error) {
  std::string text = EncodeProgrammerNames(names);
  return WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace writers

#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace purrlark {

/// Reads columns of numbers, by the names in the first line. Empty lines and empty fields are dropped, so an empty
/// field shifts the rest of its line. A field that is no number, or a key given twice, throws a DataError.
class CSVParser {
public:
    static std::vector<int> ReadIntList(std::string_view columnName, std::string_view csvFile,
                                        char lineSeperator = '\n', char fieldSeperator = ',');
    static std::vector<float> ReadFloatList(std::string_view columnName, std::string_view csvFile,
                                            char lineSeperator = '\n', char fieldSeperator = ',');
    static std::map<int, int> ReadIntDictionary(std::string_view keyColumnName, std::string_view valueColumnName,
                                                std::string_view csvFile, char lineSeperator = '\n',
                                                char fieldSeperator = ',');
    static std::map<int, float> ReadFloatDictionary(std::string_view keyColumnName, std::string_view valueColumnName,
                                                    std::string_view csvFile, char lineSeperator = '\n',
                                                    char fieldSeperator = ',');
};

} // namespace purrlark

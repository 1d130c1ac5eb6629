#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/bytes.h"
#include "platform/prelude.h"
#include "records/tables/data_table_base.h"

namespace Trovi {

// A cache file or a downloaded document that is no valid table.
class DataTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One static table, whatever its row type. It touches neither files nor the network.
class DataTableList {
 public:
  virtual ~DataTableList() = default;

  virtual std::string_view Name() const = 0;
  // Always the name followed by ".bytes".
  virtual const std::string& FileName() const = 0;
  // Null when no row has that key.
  virtual const DataTableBase* Get(uint64_t serialNo) const = 0;

  // Loads a cache file. A damaged one throws DataTableError and leaves Version 0, with the rows before the damage.
  virtual void Read(ByteView file) = 0;
  virtual Bytes Write() const = 0;
  // Loads a downloaded document. After a DataTableError or a JsonError the table must not be used.
  virtual void JsonConvert(std::string_view document) = 0;

  // As the server numbers it; 0 while the table holds no valid data.
  uint64_t Version = 0;
};

// The table of one row type.
template <class Row>
class DataTable final : public DataTableList {
 public:
  static constexpr std::string_view NAME = Row::kTable.name;
  static inline const std::string DATAFILENAME = std::string(NAME) + ".bytes";

  std::string_view Name() const override { return NAME; }
  const std::string& FileName() const override { return DATAFILENAME; }
  const Row* Get(uint64_t serialNo) const override;
  // In the order they were added: the server's, or the cache file's.
  const std::vector<Row>& DataDic() const { return _rows; }
  // Throws DataTableError when its key is taken.
  void Add(Row row);

  void Read(ByteView file) override;
  Bytes Write() const override;
  void JsonConvert(std::string_view document) override;

 private:
  void Clear();

  std::vector<Row> _rows;
  std::unordered_map<uint64_t, size_t> _indexOfKey;
};

}  // namespace Trovi

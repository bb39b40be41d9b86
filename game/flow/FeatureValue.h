#pragma once
// A named setting with a stored form: `key` is the field name it is held
// under, `config` the prefix of its stored keys + key.
#include <string>

namespace vandoly {

class FeatureValue {
 public:
  virtual ~FeatureValue() = default;

  std::string key;
  std::string config;

  virtual std::string getConfigPrefix() const = 0;
  virtual void save(bool flush) = 0;
  virtual void load() = 0;

  void setKey(const std::string& s) {
    key = s;
    config = getConfigPrefix() + s;
  }
  const std::string& getKey() const { return key; }

 protected:
  FeatureValue() = default;
  FeatureValue(const FeatureValue&) = default;
  FeatureValue& operator=(const FeatureValue&) = default;
};

}  // namespace vandoly

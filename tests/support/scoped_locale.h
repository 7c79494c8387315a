#pragma once
// Switches the process to another locale for one test and back to the one before at its end,
// also when an assertion ends the test early.

#include <clocale>
#include <string>

namespace quorvel::test {

class ScopedLocale {
  public:
    explicit ScopedLocale(const char* name)
        : m_previous(std::setlocale(LC_ALL, nullptr)), m_name(std::setlocale(LC_ALL, name)) {}
    ~ScopedLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the system lacks the locale (the process locale is then unchanged).
    bool InForce() const { return m_name != nullptr; }

  private:
    std::string m_previous;
    const char* m_name;
};

}  // namespace quorvel::test

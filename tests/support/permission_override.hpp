#pragma once
// A test run as root passes over file permissions (CAP_DAC_OVERRIDE): while this object lives, the
// calling thread has that power dropped, so that it meets a folder it may not write as any user
// does. Other threads keep theirs; a thread without the power is left as it is.

namespace testing_support {

class WithoutPermissionOverride {
  public:
    WithoutPermissionOverride();
    ~WithoutPermissionOverride();
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

    // Whether the thread now lacks the power (also when it never had it).
    [[nodiscard]] bool withoutIt() const { return withoutIt_; }

  private:
    bool dropped_ = false;
    bool withoutIt_ = false;
};

}  // namespace testing_support

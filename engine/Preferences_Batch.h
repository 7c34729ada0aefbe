// A scoped preferences batch: committed on request, abandoned if the scope is left without a commit.
#pragma once

namespace engine {

class Preferences;

// Keeps an early return or a failed step from leaving half of a multi-key change behind.
// The store must outlive the helper.
class Preferences_Batch {
public:
    explicit Preferences_Batch(Preferences& preferences);
    ~Preferences_Batch();
    Preferences_Batch(const Preferences_Batch&) = delete;
    Preferences_Batch& operator=(const Preferences_Batch&) = delete;

    // Answers the commit's result; a second call answers false and changes nothing.
    bool Commit();
    // Drops the batch now instead of at the end of the scope.
    void Abandon();

private:
    Preferences& m_Preferences;
    bool m_Is_Open = true;
};

} // namespace engine

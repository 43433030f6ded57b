#pragma once

namespace zorvik {

// The social login. For now only logging out.
class FacebookManager {
public:
    static void Logout();
};

}  // namespace zorvik

#pragma once

namespace zorvik {

// The platform's in-app review dialog is not used: the request does nothing.
class NativeReviewRequest {
public:
    static void RequestReview() {}
};

}  // namespace zorvik

/*
 * Builds, combines and inverts 4x4 float matrices that act on column vectors, so translation sits
 * in the last column and the right-hand factor of a product applies first. A default-constructed
 * matrix is the identity; the builders rely on this and write only the entries that differ, while
 * Perspective and the matrix product start from Zero. Inverse tries the short InvertPose route
 * first and falls back to full elimination. Determinants and inverses are worked out in double and
 * rounded to float at the end.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::Zero() {
    Matrix4x4 r;
    for (auto& row : r.m)
        for (float& v : row) v = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Normalises first because the formula below holds only for unit quaternions; another length would
// mix scale and skew into the result. The bottom row and last column keep their identity values.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q0) {
    const Quaternion q = q0.Normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m[0][0] = 1 - 2 * (yy + zz);
    r.m[0][1] = 2 * (xy - wz);
    r.m[0][2] = 2 * (xz + wy);
    r.m[1][0] = 2 * (xy + wz);
    r.m[1][1] = 1 - 2 * (xx + zz);
    r.m[1][2] = 2 * (yz - wx);
    r.m[2][0] = 2 * (xz - wy);
    r.m[2][1] = 2 * (yz + wx);
    r.m[2][2] = 1 - 2 * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Gives Translate(t) * Rotate(q) * Scale(s) without two full products: scaling first means each
// rotation column is multiplied by its own axis factor. With no rotation, s.x = 2 and t.x = 5, the
// point x = 1 lands at 1 * 2 + 5 = 7.
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Starts from Zero, not the identity, since m[3][3] must be 0 for the resulting w to equal the
    // view-space z.
    Matrix4x4 r = Zero();
    const float f = 1.0f / std::tan(fovYDegrees * 0.017453292f * 0.5f);
    const float depth = zFar - zNear;
    // Catches the zero divisors, and a field of view of 0, where the tangent is 0 and f becomes
    // infinite.
    if (aspect == 0.0f || depth == 0.0f || !std::isfinite(f)) return Identity();
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    // These two entries, after the division by w = z, send zNear to -1 and zFar to 1. With near 1
    // and far 3 they are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
    r.m[2][2] = (zFar + zNear) / depth;
    r.m[2][3] = -2.0f * zFar * zNear / depth;
    r.m[3][2] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    const float width = right - left, height = top - bottom, depth = zFar - zNear;
    if (width == 0.0f || height == 0.0f || depth == 0.0f) return Identity();
    // Each axis is a scale plus an offset onto -1..1, and w stays 1. With left 0 and right 4 the
    // scale is 0.5 and the offset -1, so x = 0 maps to -1 and x = 4 to 1.
    Matrix4x4 r;
    r.m[0][0] = 2.0f / width;
    r.m[1][1] = 2.0f / height;
    r.m[2][2] = 2.0f / depth;
    r.m[0][3] = -(right + left) / width;
    r.m[1][3] = -(top + bottom) / height;
    r.m[2][3] = -(zFar + zNear) / depth;
    return r;
}

// The tolerance is absolute, not relative. From 16 upwards neighbouring floats lie more than 1e-6
// apart, so finite entries that large must match exactly.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::fabs(m[i][j] - o.m[i][j]) > 1e-6f) return false;
    return true;
}

float Matrix4x4::Determinant() const {
    // Laplace expansion along the first row, through 2x2 minors of the lower rows.
    const double a = m[2][0] * static_cast<double>(m[3][1]) - m[2][1] * static_cast<double>(m[3][0]);
    const double b = m[2][0] * static_cast<double>(m[3][2]) - m[2][2] * static_cast<double>(m[3][0]);
    const double c = m[2][0] * static_cast<double>(m[3][3]) - m[2][3] * static_cast<double>(m[3][0]);
    const double d = m[2][1] * static_cast<double>(m[3][2]) - m[2][2] * static_cast<double>(m[3][1]);
    const double e = m[2][1] * static_cast<double>(m[3][3]) - m[2][3] * static_cast<double>(m[3][1]);
    const double f = m[2][2] * static_cast<double>(m[3][3]) - m[2][3] * static_cast<double>(m[3][2]);
    // c0 to c3 are the 3x3 minors left by removing row 0 and one column; they carry no sign, so
    // the return line alternates it. The six 2x2 minors above are shared between them.
    const double c0 = m[1][1] * f - m[1][2] * e + m[1][3] * d;
    const double c1 = m[1][0] * f - m[1][2] * c + m[1][3] * b;
    const double c2 = m[1][0] * e - m[1][1] * c + m[1][3] * a;
    const double c3 = m[1][0] * d - m[1][1] * b + m[1][2] * a;
    return static_cast<float>(m[0][0] * c0 - m[0][1] * c1 + m[0][2] * c2 - m[0][3] * c3);
}

// Sums into a separate zeroed matrix, so an operand may be the same object as the other or be
// assigned the result.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r = Zero();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // A w of 0 has no finite point to divide out, as for a point at z = 0 under Perspective; the
    // undivided x, y, z are returned then.
    const float w = r.w == 0.0f ? 1.0f : r.w;
    return {r.x / w, r.y / w, r.z / w};
}

// Treats v as a direction with w = 0: the translation column has no effect and there is no
// division by w.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// For a pure rotation this equals the inverse, but not once scale or translation is present.
Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

namespace {
// A pose (bottom row 0 0 0 1) with moderate entries and a determinant well away from zero inverts as
// its 3x3 part and translation, in double like the general case; elimination would neither find a
// tiny pivot in it nor round differently once the result is back in floats.
bool InvertPose(const float (&m)[4][4], Matrix4x4& r) {
    // Exact comparison is intended: even a slightly different bottom row goes to the general
    // elimination. r is written only after the checks have passed.
    if (m[3][0] != 0.0f || m[3][1] != 0.0f || m[3][2] != 0.0f || m[3][3] != 1.0f) return false;
    double a[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            a[i][j] = m[i][j];
            if (std::fabs(a[i][j]) > 100.0) return false;
        }
    // Cofactors of row 0 with their signs already applied, hence the plain sum in det. They fill
    // column 0 of the inverse, because the inverse is the transposed cofactor matrix over the
    // determinant.
    const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // Written as a negated >= so that a NaN determinant is turned away too; a NaN entry slips
    // through the size check above, where its comparison is false.
    if (!(std::fabs(det) >= 1e-6)) return false;
    const double s = 1.0 / det;
    double inv[3][3];
    inv[0][0] = c00 * s;
    inv[1][0] = c01 * s;
    inv[2][0] = c02 * s;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * s;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * s;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * s;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * s;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * s;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * s;
    const double t[3] = {m[0][3], m[1][3], m[2][3]};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) r.m[i][j] = static_cast<float>(inv[i][j]);
        // Undoing p' = A * p + t gives p = inv * p' - inv * t, so the new translation is -inv * t.
        // A scale of 2 with translation 5 on x gives -0.5 * 5 = -2.5.
        r.m[i][3] = static_cast<float>(-(inv[i][0] * t[0] + inv[i][1] * t[1] + inv[i][2] * t[2]));
    }
    r.m[3][0] = r.m[3][1] = r.m[3][2] = 0.0f;
    r.m[3][3] = 1.0f;
    return true;
}
}  // namespace

Matrix4x4 Matrix4x4::Inverse() const {
    Matrix4x4 pose;
    if (InvertPose(m, pose)) return pose;
    // Gauss-Jordan elimination with partial pivoting; a singular matrix gives the zero matrix.
    double a[4][8];
    // Puts the matrix in the left half and the identity in the right; the row steps that turn the
    // left into the identity turn the right into the inverse.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1.0 : 0.0;
        }
    }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        // Takes the largest remaining entry in the column as pivot, which keeps the multipliers
        // small and avoids dividing by a zero on the diagonal.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12) return Zero();
        if (pivot != c)
            for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
        // Taken before the loop, which overwrites a[c][c] with 1 on its way along the row.
        const double inv = 1.0 / a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] *= inv;
        // Clears the column above the pivot as well as below, so no back substitution is needed
        // afterwards.
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            // Copied because the loop below sets a[r][c] to zero while later columns still need
            // the factor.
            const double f = a[r][c];
            if (f == 0.0) continue;
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
        }
    }
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(a[i][j + 4]);
    return r;
}

}  // namespace engine

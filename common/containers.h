// cVector and cList: the program's containers with a guarded index access.
// A bad index never reads outside the container: it logs the access, tells
// the main window to close and hands back a valid element, so the program
// ends in an orderly way instead of corrupting memory.
#pragma once
#include <algorithm>
#include <list>
#include <stdexcept>
#include <vector>

// How a failed access closes the main window: posted (the window's own close
// handling runs; the common library and the Game) or immediate (the Editor's
// application code).
enum { kGuardPostClose = 0, kGuardDestroyWindow = 1 };

// Logs "err V[%d] ( %d , %d )" (or "err L[...]") to both logs and requests
// the close. Shared by every instance of the two templates.
void GuardedAccessFailed(char kind, int index, int size, int element_size, int close_mode);

template <class T, int CloseMode = kGuardPostClose>
class cVector : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  using Base = std::vector<T>;

  // Element index, or element 0 after the failure steps; an empty vector
  // raises std::out_of_range.
  T& At(int index) {
    if (index >= 0 && index < Size()) return (*this)[index];
    GuardedAccessFailed('V', index, Size(), (int)sizeof(T), CloseMode);
    if (this->empty()) throw std::out_of_range("invalid vector<T> subscript");
    return this->front();
  }
  const T& At(int index) const { return const_cast<cVector*>(this)->At(index); }

  int Size() const { return static_cast<int>(this->size()); }
  bool InRange(int index) const { return index >= 0 && index < Size(); }

  void Resize(int n, const T& value = T()) { this->resize(n < 0 ? 0 : n, value); }
  // Inserts before element i; appends when i is past the end.
  void InsertAt(int i, const T& value) {
    if (i >= 0 && i < Size())
      this->insert(this->begin() + i, value);
    else
      this->push_back(value);
  }
  int EraseAt(int i) {
    if (i < 0 || i >= Size()) return 0;
    this->erase(this->begin() + i);
    return 1;
  }
  int EraseCount(int i, int count) {
    for (int k = 0; k < count; ++k)
      if (!EraseAt(i)) return 0;
    return 1;
  }
  template <class V>
  void AssignFrom(const V& other) {
    this->resize(other.size());
    std::copy(other.begin(), other.end(), this->begin());
  }
  void Fill(const T& value) { std::fill(this->begin(), this->end(), value); }
  typename Base::iterator IterAt(int i) { return this->begin() + i; }
  void InsertN(typename Base::iterator pos, int n, const T& value) { this->insert(pos, n, value); }
  // Vectors of pointers: removes every element equal to p.
  int Remove(const T& p) {
    auto it = std::remove(this->begin(), this->end(), p);
    bool removed = it != this->end();
    this->erase(it, this->end());
    return removed ? 1 : 0;
  }
};

template <class T, int CloseMode = kGuardPostClose>
class cList : public std::list<T> {
 public:
  using std::list<T>::list;

  // Element index reached from the front, or one static element (the same on
  // every failure) after the failure steps.
  T& At(int index) {
    if (index >= 0 && index < Size()) {
      auto it = this->begin();
      std::advance(it, index);
      return *it;
    }
    GuardedAccessFailed('L', index, Size(), (int)sizeof(T), CloseMode);
    return FailureElement();
  }
  int Size() const { return static_cast<int>(this->size()); }
  void Resize(int n, const T& value = T()) {
    while (Size() < n) this->push_back(value);
    while (Size() > n && n >= 0) this->pop_back();
  }
  static T& FailureElement() {
    static T element;
    return element;
  }
};

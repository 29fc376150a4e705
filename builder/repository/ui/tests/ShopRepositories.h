// The repositories the class trees' tests browse: a small Eiffel shop (a form class with an
// ancestor form, a customer with attributes, constants, routines with arguments) in the stand-in
// compiler's universe, and a Java package of fixture class files on the stand-in machine's class
// path. Opening one makes it the current repository.
#pragma once

class AttributeEntry;
class ClassEntry;
class EiffelProject;
class JavaPackageList;

namespace shoptest {

EiffelProject* OpenEiffelShop();
JavaPackageList* OpenJavaShop();
// The directory of the Java project's sources, once the Java shop is open.
const char* JavaShopProject();

// The class of that name in the current repository; fails the test when there is none.
ClassEntry* ClassNamed(const char* name);
// The first feature of the class with that name.
AttributeEntry* FeatureNamed(ClassEntry* owner, const char* name);

} // namespace shoptest

// A record: its components are private fields, its accessors public methods of their names.
package shop.model;

public record Point16(int x, int y, String tag) {}

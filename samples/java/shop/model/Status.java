// Where a customer stands with the shop.
package shop.model;

public enum Status {
    NEW, REGULAR, FORMER;

    public boolean isActive() {
        return this != FORMER;
    }
}

// A form's class as the run time's Java face asks for it: it inherits accept and cancel from the
// designer's DisplayManager, which close the form, keeps a limit in a static final field, and
// recomputes its total from a count and a note; its delivery fields go on a page of their own and
// its price is the shop's Money.
package shop.view;

import bk.zvlocal.DisplayManager;
import shop.util.Money;

public class OrderForm extends DisplayManager {
    public static final int MAX_AGE = 120;

    public int quantity = 1;
    public String note = "";
    public boolean gift;
    public int total;
    public String zipCode = "";
    public String city = "";
    public Money price = new Money(0);

    public void recompute(int times, String why) {
        total = quantity * times;
        note = why;
    }

    // A public method may share its name with a field: both are offered.
    public String city() { return city.trim(); }
}

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('蓮司に言われたからか？');","KWA();","NAM('セスマイア');","MES('俺のやり方が、間違ってたってことか。君を\n守ろうとしたのによ。');","KWA();","NAM('セスマイア');","MES('……それとも、俺が怖くなったか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います。私、自分の力で、編集長に認めて\nもらいたいんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それが、私の戦い方です。');","KWA();","EEN('label11');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……っと、俺の話はいいや。それより、どう\nしたんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっきは、ちゃんとお礼が言えなくて……。');","KWA();","NAM('セスマイア');","MES('礼？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言わなきゃ。今、ここで)');","KWA();","EEN('label11');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('くだらぬ。菓子屋の商いに踊らされているだ\nけでしょう。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは湯のみを置き、新聞から目\nも上げずに言った。');","KWA();","NAM('$OWNER');","NAR('話の輪に加わる気は、まったくないらしい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんは、興味ないんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こういう行事、嫌いなのかな)');","KWA();","EEN('label11');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……セスマイアは、本当に間が悪いね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(びっくりした。まだ、胸がどきどきしてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ちょっとだけ、残念です。');","KWA();","EEN('label9');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME！\u3000来てくれたのか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん……！');","KWA();","NAM('セスマイア');","MES('悪い、会いに行くって約束したのに、宴の支\n度に追われててさ。');","KWA();","EEN('label4');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()

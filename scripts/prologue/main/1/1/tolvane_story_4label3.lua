local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t2.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('編集部員');","MES('榊さーん、外すごい雨ですよ！\u3000駅のほう、\nもう電車が遅れ始めてるみたいです！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(朝のニュースで言ってた台風……本当に来\nるんだ)');","KWA();","EEN('label4');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

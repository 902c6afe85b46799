local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('貴様がおらねば、あの場は収まらなかったで\nあろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん、本当にありがとうございました。');","KWA();","EEN('label9');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()

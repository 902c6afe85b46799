local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは刀を引くと、音もなく鞘\nへ納めた。');","KWA();","NAM('カルヴォルン');","MES('よかろう。貴様の策、聞き届けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！');","KWA();","EEN('label9');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()

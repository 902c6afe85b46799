local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺は遊ばん。……だが、そこまで言うなら一\n度だけだ。');","KWA();","NAM('カルヴォルン');","MES('……む。出ぬぞ。この筒、壊れているのでは\nないか。');","KWA();","EEN('label9');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()

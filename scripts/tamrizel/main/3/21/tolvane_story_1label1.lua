local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('して蓮司。帰る手立ての調べは、この先どう\n進めるつもりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん、朝ごはんの間もずっと考\nえてたんですね。');","KWA();","EEN('label2');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()

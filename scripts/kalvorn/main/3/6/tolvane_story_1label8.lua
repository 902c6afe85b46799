local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('編集長はまっすぐこちらへ歩いてくると、私\nたちの席の前でぴたりと足を止めた。');","KWA();","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_sup.png","chara/qk_04_f19c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルンのためだけでは、ありません。\n$LASTNAME殿のおそばに、いたいからです。');","KWA();","NAM('タムリゼル');","MES('私は、あなたと共に生きたい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなふうに思ってくれていたなんて……。');","KWA();","NAM('タムリゼル');","MES('お許しいただけますか。');","KWA();","EEN('label8');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()

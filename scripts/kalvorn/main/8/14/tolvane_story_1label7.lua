local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f2a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('言うた。');","KWA();","NAM('カルヴォルン');","MES('ゆえに、この刀を預ける。');","KWA();","NAM('カルヴォルン');","MES('預けたものは、いつか必ず取りに来る。');","KWA();","NAM('カルヴォルン');","MES('それが、柊の約束だ。');","KWA();","NAM('カルヴォルン');","MES('四百年かかろうとも、な。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ずるい約束です。');","KWA();","EEN('label8');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()

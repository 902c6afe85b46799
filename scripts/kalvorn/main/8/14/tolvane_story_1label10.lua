local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_sup.png","chara/qk_01_f1a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('泣くなら、俺の前で泣けと申したな。');","KWA();","NAM('カルヴォルン');","MES('だが、今は泣くな。');","KWA();","NAM('カルヴォルン');","MES('お前の涙を見れば、俺の足が止まる。');","KWA();","EEN('label11');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()

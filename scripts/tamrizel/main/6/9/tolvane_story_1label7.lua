local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('取材先には、もう話を通してあるわ。私の顔\nに泥を塗らないでちょうだい。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()

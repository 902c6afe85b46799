local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('そう。なら、次の号の企画を出しなさい。一\n本だけ、通してあげる。');","KWA();","EEN('label6');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","SWA('1');","NAM('ゼンブロート');","MES('……見せなさい。');","KWA();","NAM('ゼンブロート');","MES('『四百年前の恋文』。ふうん、あなたにして\nは悪くないわね。');","KWA();","NAM('ゼンブロート');","MES('次の企画会議にかけましょう。');","KWA();","EEN('NULL');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()

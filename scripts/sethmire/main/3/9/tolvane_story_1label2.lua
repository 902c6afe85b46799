local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('見てのとおりよ。あなたの企画は、全部白紙\nに戻したわ。');","KWA();","NAM('ゼンブロート');","MES('中身の薄い記事に割ける紙面はないの。出直\nしてきなさい。');","KWA();","EEN('label3');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()

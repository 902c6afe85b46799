local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('勘違いしないで。あなたを追い出したいわけ\nじゃないの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長、本気で私のことを考えてくれてる\nんだ)');","KWA();","EEN('label3');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()

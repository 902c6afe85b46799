local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('理由なら、自分の胸に聞いてみたらどうかし\nら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('自分の、胸に……？');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()

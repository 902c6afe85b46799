local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そんなに驚かなくてもいいのに。朝ごはんが\nできたから、呼びに来たんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だからって、どうして私のベッドに座ってる\nんですか……！');","KWA();","NAM('$OWNER');","NAR('枕元に腰かけたオルラヴィンさんは、悪びれ\nもせずに首をかしげた。');","KWA();","EEN('label7');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('布団の上で身を起こす。頬へ伸ばしかけた指\n先に、夢のぬくもりが残っている気がした。');","KWA();","NAM('オルラヴィン');","MES('(……夢、か)');","KWA();","NAM('$OWNER');","NAR('障子の向こうは、物音ひとつしない。');","KWA();","NAM('オルラヴィン');","MES('(いい夢だったのに。目が覚めたとたん、ひ\nどく寒く感じる)');","KWA();","EEN('label8');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()

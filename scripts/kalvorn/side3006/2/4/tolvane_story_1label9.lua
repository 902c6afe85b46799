local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('飾りは僕とタムリゼルで。菓子は、セスマイ\nアが選んだんだよ。');","KWA();","NAM('オルラヴィン');","MES('……味見と称して、半分くらい食べていたけ\nどね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ。');","KWA();","EEN('label10');"] ]]
function story_3300600020004()
	setupResource(a)
	startScript(b)
end
story_3300600020004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('嫌なことがあっても、それは君のせいじゃな\nい。巡り合わせが悪いだけなんだ。');","KWA();","NAM('オルラヴィン');","MES('だから、うつむかないで。君は胸を張ってい\nればいい。');","KWA();","NAM('オルラヴィン');","MES('それでもつらくなったら、僕のことを思い出\nして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんのことを……？)');","KWA();","EEN('label4');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

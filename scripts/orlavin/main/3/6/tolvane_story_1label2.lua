local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。家主の君にも、必ず来てもらえって。');","KWA();","NAM('オルラヴィン');","MES('僕ら以外はもう先に行って、席を取って待っ\nているよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('先に行ってって……居間じゃないんですか？');","KWA();","EEN('label3');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()

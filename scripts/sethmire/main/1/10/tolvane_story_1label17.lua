local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ちぇっ、鉄砲相手じゃ分が悪いか。しかたな\nい、しばらくはおとなしくしてるよ。');","KWA();","NAM('セスマイア');","MES('けどさ、外を歩けないんじゃ、帰り道の手が\nかりも探しようがないぞ。');","KWA();","EEN('label18');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おかえり、家主さん。こっちこっち。今、い\nいところなんだよ。');","KWA();","NAM('オルラヴィン');","MES('おかえり。夕飯は、僕らで先に済ませておい\nたよ。');","KWA();","NAM('オルラヴィン');","MES('台所は……まあ、この前よりは無事だから安\n心して。');","KWA();","NAM('オルラヴィン');","MES('君の分も、ちゃんと取ってあるからね。');","KWA();","EEN('label10');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()

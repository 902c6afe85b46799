local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('放っておきなさい。カルヴォルンに逆らうな\nら、それもあの方の選んだ道です。');","KWA();","NAM('セスマイア');","MES('お前なあ、家主さんの身にもなってやれよ。');","KWA();","NAM('タムリゼル');","MES('……。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f2_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おいおい、タムリゼル。腹を切るなんて、物\n騒なこと言うなよ。');","KWA();","NAM('タムリゼル');","MES('退きなさい、セスマイア。');","KWA();","NAM('タムリゼル');","MES('これは、私とカルヴォルンの話です。あなた\nが口を挟むことではありません。');","KWA();","EEN('label5');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()

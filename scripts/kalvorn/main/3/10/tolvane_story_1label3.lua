local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('にしても、書き直せってのはひでえ話だな。');","KWA();","NAM('セスマイア');","MES('夜中まで頑張って書いたんだろ？\u3000そいつ、\n俺が一発ぶん殴ってやろうか。');","KWA();","NAM('オルラヴィン');","MES('セスマイア。この時代では、そんなことをし\nたら君が捕まるんだよ。');","KWA();","EEN('label4');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()

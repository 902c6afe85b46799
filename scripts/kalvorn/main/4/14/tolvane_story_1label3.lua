local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f10_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('セスマイア、いただきますが先だよ。');","KWA();","NAM('オルラヴィン');","MES('それに、今朝は君が扉を叩いたせいで、家主\nさんが驚いたんじゃないかい。');","KWA();","NAM('オルラヴィン');","MES('一階の台所にいた僕にまで、はっきり聞こえ\nていた。');","KWA();","NAM('オルラヴィン');","MES('君の大声は、戦場の法螺貝より遠くまで届く\nからね。');","KWA();","EEN('label4');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()

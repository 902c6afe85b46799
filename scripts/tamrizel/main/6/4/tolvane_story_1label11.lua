local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f7_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f7c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('セスマイア、邪魔を――');","KWA();","NAM('$OWNER');","NAR('言い終わるより早く、セスマイアさんの足が\nタムリゼルさんの手から刃を蹴り飛ばした。');","KWA();","EEN('label12');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、ためらうことなく、その\n銃口をカルヴォルンさんへ向けた。');","KWA();","NAM('タムリゼル');","MES('動かないでください、カルヴォルン。');","KWA();","NAM('オルラヴィン');","MES('タムリゼル……！？');","KWA();","NAM('カルヴォルン');","MES('……ほう。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは顔色ひとつ変えず、タム\nリゼルさんを静かに見据えている。');","KWA();","EEN('label10');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_d_woman5_lg_r.png","chara/qk_d_man2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('政治家');","MES('これは、何かの騒ぎかね？\u3000警備の者はどこ\nにいる。');","KWA();","NAM('モデル');","MES('やだ、本物の刀？\u3000ねえ、誰か止めて！\u3000怖\nいわ。');","KWA();","NAM('$OWNER');","NAR('招かれた人たちのざわめきが、波のように広\nがっていく。');","KWA();","EEN('label7');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()

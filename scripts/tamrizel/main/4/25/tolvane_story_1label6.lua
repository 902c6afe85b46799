local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は、偽りを申さぬ性分です。ご存じでしょ\nう。');","KWA();","NAM('$OWNER');","NAR('思わず、小さく笑ってしまった。こんな夜な\nのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。知ってます。');","KWA();","NAM('タムリゼル');","MES('ようやく、笑ってくださいましたね。');","KWA();","EEN('label7');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()

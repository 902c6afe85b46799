local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('揺らぎに呑まれれば、あなたまで四百年の向\nこうへ行ってしまう。');","KWA();","NAM('$OWNER');","NAR('雨に濡れた眼鏡の奥で、タムリゼルさんの目\nが、静かに私を見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のために、ここまで来てくれたんだ)');","KWA();","NAM('タムリゼル');","MES('それだけは、させられません。');","KWA();","EEN('label6');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、赤くなった。顔に全部出るんだね。');","KWA();","NAM('オルラヴィン');","MES('でも安心して。いつまでも君の家に居座るつ\nもりはないから。');","KWA();","NAM('$OWNER');","NAR('そこでオルラヴィンさんはふと笑みを収め、\n真面目な顔つきになった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……出ていくつもり、なの？)');","KWA();","EEN('label9');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()

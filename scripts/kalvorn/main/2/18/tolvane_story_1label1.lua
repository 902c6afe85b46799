local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('だめです！\u3000玄関に出るのは、この家の主の\n私です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、カルヴォルンさんが出たら、また騒\nぎになっちゃいます。');","KWA();","NAM('カルヴォルン');","MES('昨日の朝は、そう言うお前に譲った。だが、\n夜は別だ。');","KWA();","EEN('label2');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()

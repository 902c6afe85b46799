local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ダン、ダン、ダン！\u3000目にも留まらぬ速さで\n刃がまな板を叩く。');","KWA();","NAM('$OWNER');","NAR('チョコレートのかけらが、台所じゅうに飛び\n散っていく。');","KWA();","EEN('label9');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()

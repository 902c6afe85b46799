local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('くるくると宙を舞った刃が、私の足元の芝に\n深々と突き刺さった。');","KWA();","EEN('label13');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()

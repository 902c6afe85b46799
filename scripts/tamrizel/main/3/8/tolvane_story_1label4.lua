local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('話し終えると、なんだか急に恥ずかしくなっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい、つまらない話ですよね。');","KWA();","EEN('label5');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()

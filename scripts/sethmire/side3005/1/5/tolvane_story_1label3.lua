local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('私はとっさに、生地の入ったボウルをオーブ\nンに押し込んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、なんでもありません！');","KWA();","EEN('label4');"] ]]
function story_3300500010005()
	setupResource(a)
	startScript(b)
end
story_3300500010005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「――夜更けに、何を企んでいるのです」');","KWA();","NAM('$OWNER');","NAR('背後から聞こえた低い声に、私は思わず包丁\nを止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この声……)');","KWA();","EEN('label7');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()

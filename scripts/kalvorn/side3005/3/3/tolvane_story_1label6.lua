local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('気を取り直して、なめらかになったチョコを\n型に少しずつ流し込んでいく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おいしくなあれ。……なんて、子どもみた\nいだけど)');","KWA();","EEN('label7');"] ]]
function story_3300500030003()
	setupResource(a)
	startScript(b)
end
story_3300500030003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どんな人って……目の前にいる、あなたな\nんだけど)');","KWA();","IFA('1','1','1');","IFN('優しい人です','料理が上手な人です','いつも笑っている人です');","IFT('label7','label9','label11');","IFS();","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう。何て言えばいいの……)');","KWA();","IFA('1','1','1');","IFN('会社の人に配るんです','料理の練習をしていました','今は内緒です');","IFT('label7','label9','label11');","IFS();","EEN('NULL');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(マカロンのことは内緒にしたい。なんて言\nえばいいんだろう)');","KWA();","IFA('1','1','1');","IFN('私が足を滑らせました','夜食の支度中です','内緒です');","IFT('label9','label12','label15');","IFS();","EEN('NULL');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()

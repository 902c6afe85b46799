local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('湯の中で膝を抱えたまま、私はその背中を見\nつめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何か、言いたい。この人に)');","KWA();","IFA('1','1','1');","IFN('そばにいてください','少し怖かったです','ありがとうございました');","IFT('label9','label11','label13');","IFS();","EEN('NULL');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()

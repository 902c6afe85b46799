local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家に帰ると、みんなはもう出かけたあとで、\n台所には私たち二人きりだった。');","KWA();","NAM('$OWNER');","NAR('エプロンをつけて、買ってきた材料を調理台\nに並べていく。');","KWA();","EEN('label2');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()

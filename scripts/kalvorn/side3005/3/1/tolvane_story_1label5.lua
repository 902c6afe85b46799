local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そうなんですね。……ありがとうござい\nます。これで集中できます。');","KWA();","NAM('$OWNER');","NAR('静まり返った台所に、冷蔵庫の低い唸りが小\nさく続いていた。');","KWA();","EEN('NULL');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()

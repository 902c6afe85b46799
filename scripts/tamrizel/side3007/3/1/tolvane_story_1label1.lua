local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('川べりの公園は、見渡すかぎりの花と人で埋\nめつくされていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごい人ですね……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、どこに場所を取ったんでしょう。');","KWA();","EEN('label2');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()

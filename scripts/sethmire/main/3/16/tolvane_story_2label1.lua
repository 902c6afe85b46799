local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('実は今日、会社で……編集長に、記事を書か\nなくていいって言われたんです。');","KWA();","NAM('$OWNER');","NAR('ぽつり、ぽつりと、私は今日あったことを話\nし始めた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct39.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさ……。');","KWA();","NAM('$OWNER');","NAR('名を呼びかけた瞬間、その顔の輪郭が、水に\n映った影のように揺れた。');","KWA();","NAM('$OWNER');","NAR('床が傾く。いや、部屋じゅうが、ゆっくりと\n回り始めている。');","KWA();","EEN('label5');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()

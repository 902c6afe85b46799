local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。私にできることなら、お\n手伝いします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(断ったら、本当に刀を抜かれそうだし……)');","KWA();","EEN('label2');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()

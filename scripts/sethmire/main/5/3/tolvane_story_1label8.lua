local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('資料を抱えて立ち上がったその時、編集部の\n扉が勢いよく開いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label9');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()

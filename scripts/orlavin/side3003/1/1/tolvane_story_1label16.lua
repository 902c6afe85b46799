local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('残された娘は、髪に花を挿したまま、しばら\nく勝手口を見つめていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('月影。あの人、ずるいと思いませんか？');","KWA();","EEN('label17');"] ]]
function story_3300300010003()
	setupResource(a)
	startScript(b)
end
story_3300300010003()

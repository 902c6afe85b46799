local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('湯せんのボウルを上げようとしたとき、指先\nが熱いお湯に触れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('熱っ！');","KWA();","EEN('label2');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()

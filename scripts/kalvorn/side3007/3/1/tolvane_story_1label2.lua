local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんの視線の先、ひときわ見事\nな木の下に、色とりどりの旗が並んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの旗……もしかして、みんなですか？');","KWA();","EEN('label3');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()

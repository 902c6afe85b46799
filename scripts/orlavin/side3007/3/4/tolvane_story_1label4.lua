local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('風が吹いて、枝いっぱいの花びらが、いっせ\nいに舞い上がる。');","KWA();","NAM('$OWNER');","NAR('薄紅色の雨の中で、オルラヴィンさんがゆっ\nくりとこちらを振り向いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(息をするのも、忘れてしまいそう)');","KWA();","NAM('$OWNER');","NAR('その瞳が、まっすぐに私を映していた。');","KWA();","EEN('label5');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()

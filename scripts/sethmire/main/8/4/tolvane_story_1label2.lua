local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s108_t3_l.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('空が裂けるような音が、丘じゅうに轟いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ……！');","KWA();","NAM('$OWNER');","NAR('目もくらむ光の柱が、展望塔のてっぺんに突\nき刺さる。');","KWA();","NAM('$OWNER');","NAR('一瞬、世界からすべての音が消えたような気\nがした。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()

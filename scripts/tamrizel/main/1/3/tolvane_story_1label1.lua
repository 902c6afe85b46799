local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は言葉を選びながら、ゆうべ話したことを\nもう一度ゆっくりと繰り返した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここは、皆さんがいた時代から、四百年くら\nい先の世界なんです。');","KWA();","EEN('label2');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カートの上下のかごが満杯になる頃には、缶\nと瓶の重みで持ち手がきしんでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これで全部ですね。レジに行きましょうか？');","KWA();","EEN('label2');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()

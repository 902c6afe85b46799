local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('笑いをこらえた拍子に、肘ですたんどを小突\nいちまった。');","KWA();","NAM('$OWNER');","NAR('かたん、と音がして、$FIRSTNAMEちゃんの肩が\nぴくりと動く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ん……あれ……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……セスマイアさん？');","KWA();","EEN('label13');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()

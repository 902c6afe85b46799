local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひゃああっ！？');","KWA();","NAM('$OWNER');","NAR('布団が一気にはぎ取られたと思ったら、大き\nな手が私の脇腹をくすぐり始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あははっ、ちょっ、やめ……くすぐったい！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('起きます、起きますから！\u3000もう許して！');","KWA();","EEN('label14');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()

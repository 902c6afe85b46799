local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ……？\u3000奥から、水の音がする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰か、いるの？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、泥棒……じゃないよね。前みたい\nに)');","KWA();","NAM('$OWNER');","NAR('私は足音を忍ばせて、水音のするほうへ近づ\nいていった。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()

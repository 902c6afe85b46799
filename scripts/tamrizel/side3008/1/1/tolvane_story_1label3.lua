local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('書斎の戸が細く開いていて、墨の香りが廊下\nまで漂っていた。');","KWA();","NAM('$OWNER');","NAR('そっとのぞくと、文机の前に、背筋を伸ばし\nて座る人の姿がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん……お正月から、何をして\nるんだろう)');","KWA();","EEN('label4');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

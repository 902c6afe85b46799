local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct234.jpg"],"sounds":["sound/qk_02_07H_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('ありがとな、$FIRSTNAME。君に会えて、本当に\nよかった。');","KWA();","NAM('セスマイア');","MES('四百年先の君へ。――桐セスマイア。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()

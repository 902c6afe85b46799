local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('壁から刀を引き抜く音が、やけに遠く聞こえ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私……今、何をされたんだっけ……)');","KWA();","EEN('label10');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()

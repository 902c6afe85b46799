local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(行ってしまう前に、ちゃんと伝えなきゃ。\nあの手紙のお礼を)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()

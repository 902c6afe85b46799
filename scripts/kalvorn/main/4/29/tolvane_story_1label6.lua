local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、俺が責めを負おう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('責めって……。');","KWA();","NAM('カルヴォルン');","MES('二度と、お前を一人で泣かせはせぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさん。');","KWA();","EEN('label7');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()

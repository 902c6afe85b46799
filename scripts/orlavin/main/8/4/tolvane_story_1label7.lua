local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっと、$FIRSTNAMEちゃん。そんなに慌てて、\nどこ行くんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん。電車が止まる前に、早めに\n出ようと思って。');","KWA();","EEN('label8');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()

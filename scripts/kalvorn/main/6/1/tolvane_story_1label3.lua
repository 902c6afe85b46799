local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――宴が果ててから、一時間ほどが過ぎた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんと私の乗ったタクシーに続\nいて、みんなも家へ帰り着いた。');","KWA();","NAM('$OWNER');","NAR('居間に入るなり、カルヴォルンさんはひと言\nだけ告げた。「軍議を開く」と。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()

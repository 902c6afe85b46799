local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('台所に$FIRSTNAMEちゃんの姿がなくて、俺は二\n階の部屋まで様子を見に来た。');","KWA();","NAM('$OWNER');","NAR('何度叩いても返事がねえから、悪いと思いつ\nつ扉を開けた。');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEちゃんは布団にくるまって、ぐっす\nり眠ってる。');","KWA();","EEN('label4');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()

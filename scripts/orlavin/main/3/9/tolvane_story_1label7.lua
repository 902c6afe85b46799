local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('わかっておる。昨夜、軍師殿から嫌というほ\nど聞かされた。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、わずかに眉を寄せた。');","KWA();","NAM('カルヴォルン');","MES('働くには、今の世での身元とやらが要るらし\nい。それは軍師殿が手を回す。');","KWA();","EEN('label8');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct192.jpg","chara/qk_03aa_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('寒くない？\u3000もうすぐ、城跡だよ。');","KWA();","NAM('$OWNER');","NAR('耳元の声に、私は小さくうなずいた。');","KWA();","NAM('$OWNER');","NAR('行く手の空を、ひときわ大きな稲光が切り裂\nいた。');","KWA();","EEN('NULL');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()

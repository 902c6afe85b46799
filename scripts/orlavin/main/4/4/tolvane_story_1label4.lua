local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは眼鏡の奥で、わずかに眉を\nひそめた。');","KWA();","NAM('タムリゼル');","MES('夜道を一人で歩くなど、感心しません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません……。');","KWA();","NAM('タムリゼル');","MES('謝ることはありません。ただ、あなたに何か\nあっては困ります。');","KWA();","EEN('label5');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、なんでもないです。');","KWA();","NAM('タムリゼル');","MES('私は真剣に案じているのですが。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは眉を寄せて、眼鏡を指で押\nし上げた。');","KWA();","EEN('label12');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()

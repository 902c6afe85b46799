local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ここで、開けてもよろしいですか。');","KWA();","NAM('$OWNER');","NAR('私がうなずくと、タムリゼルさんは丁寧にリ\nボンをほどいた。');","KWA();","NAM('タムリゼル');","MES('……形が、少し不揃いですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それ、タムリゼルさんが丸めてくれた分もあ\nるんです。');","KWA();","EEN('label2');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()

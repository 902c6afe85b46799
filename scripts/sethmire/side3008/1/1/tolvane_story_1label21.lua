local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ええ？\u3000似てると思ったんだけどなあ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どこがですか。');","KWA();","NAM('セスマイア');","MES('笑ってるとこ。');","KWA();","EEN('label22');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

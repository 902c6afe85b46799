local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('今年は、君と一緒に書きたいと思って。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、お習字なんて小学校以来ですよ。');","KWA();","NAM('オルラヴィン');","MES('大丈夫。上手い下手より、心を込めることが\n大事なんだよ。');","KWA();","EEN('label6');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

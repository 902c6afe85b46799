local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('この瓶の墨、すげえな！\u3000すらなくていいの\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。そのまま使えるんです。');","KWA();","NAM('セスマイア');","MES('楽でいいけど、なんだか物足りねえ。墨をす\nるのも、修行のうちだったからな。');","KWA();","EEN('label11');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……なんだ、その線は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、笑わないでください。これでも真剣なん\nです。');","KWA();","NAM('カルヴォルン');","MES('笑ってなどおらん。線がみみずのように震え\nておるだけだ。');","KWA();","EEN('label21');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪かったって。一刻も早く、君に知らせたく\nてさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……でも、嬉しかったです。');","KWA();","EEN('label7');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()

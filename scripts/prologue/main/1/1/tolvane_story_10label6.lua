local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01a_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_02a_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('セスマイア。あの光に呑まれたのが、我らだ\nけとは限らんぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイア……それが、この人の名前？)');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
